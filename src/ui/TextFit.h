#pragma once

namespace kt {
class Text;
}

// Sets `text` to `fontSize`, or smaller where its one line would not fit the width of its rectangle: long
// names and big amounts shrink rather than run over their card, row or box.
void FitToWidth(kt::Text& text, float fontSize);
