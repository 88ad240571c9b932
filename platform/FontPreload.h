#pragma once

// Before it can measure a first text, Qt reads the desktop's font
// configuration and lists every installed font: the largest single part of
// the program's start-up. Neither step needs a window, and Qt keeps the list
// for every thread, so a second thread does both while the first connects to
// the display and builds the windows; a window that needs a font sooner waits
// for the list, as it would have waited for Qt to make it.

#include <future>
#include <thread>

namespace sferandi::platform {

class FontPreload {
public:
    // Starts the thread, which reads the font configuration at once: that
    // needs nothing from Qt.
    FontPreload();
    // Waits for the thread.
    ~FontPreload();

    FontPreload(const FontPreload&) = delete;
    FontPreload& operator=(const FontPreload&) = delete;

    // Once Qt's application object exists: has the thread list the fonts,
    // and waits until the font configuration has been read. Only the first
    // call asks for the list.
    void ListFonts();

    // Waits until the thread has finished, listing no fonts if not asked to
    // yet: to be called before Qt's application object goes.
    void Finish();

private:
    std::promise<void> configuration_;
    std::future<void> configured_;
    std::promise<bool> listFonts_;
    bool answered_ = false;
    std::thread thread_;
};

}  // namespace sferandi::platform
