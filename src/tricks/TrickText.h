#pragma once

namespace kt {
class Text;
}

// The trick screens' texts: trick names follow the shell's interface language (Chinese or English), and
// long names shrink rather than run over their card or row.

bool IsChineseInterface();
// Sets `text` to `fontSize`, or smaller where its one line would not fit the width of its rectangle.
void FitToWidth(kt::Text& text, float fontSize);
