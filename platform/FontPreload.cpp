#include "FontPreload.h"

#include <QFontDatabase>
#include <QStringList>

#include <system_error>

#ifdef SFERANDI_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace sferandi::platform {

FontPreload::FontPreload() {
    std::future<bool> listFonts = listFonts_.get_future();
    configured_ = configuration_.get_future();
    try {
        thread_ = std::thread([this, listFonts = std::move(listFonts)]() mutable {
#ifdef SFERANDI_HAVE_FONTCONFIG
            FcInit();
#endif
            configuration_.set_value();
            if (listFonts.get()) {
                QFontDatabase::families();
            }
        });
    } catch (const std::system_error&) {
        // No second thread: Qt does all of it when it first needs a font.
        configuration_.set_value();
    }
}

FontPreload::~FontPreload() { Finish(); }

void FontPreload::ListFonts() {
    if (!answered_) {
        answered_ = true;
        listFonts_.set_value(true);
    }
    // Qt, asked for a font before the configuration is in, would read it a
    // second time.
    configured_.wait();
}

void FontPreload::Finish() {
    if (!answered_) {
        answered_ = true;
        listFonts_.set_value(false);
    }
    if (thread_.joinable()) {
        thread_.join();
    }
}

}  // namespace sferandi::platform
