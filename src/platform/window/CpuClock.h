#pragma once

namespace kt {

// Seconds of CPU time so far: of the calling thread, and of the whole process (every thread, the software
// rasteriser's workers among them). In the browser, where neither can be read, the page's clock.
double ThreadCpuSeconds();
double ProcessCpuSeconds();

}  // namespace kt
