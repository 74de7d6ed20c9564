#pragma once

#include <thread>

namespace vantrelo {

// Reads the font configuration and looks up the Chinese font families on a
// second thread while the application object connects to the display, so
// that the splash window's first text finds them ready. Start it before the
// QApplication and wait for it right after: the windows use the fonts only
// once the application object exists. Where fonts come without fontconfig
// (Windows) it does nothing.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    void wait();

private:
    std::thread thread_;
};

}  // namespace vantrelo
