#pragma once

// The layouts name the fonts of the desktop they were drawn on; these are
// mapped to similar fonts that are installed here.

#include <QObject>
#include <QStringList>

namespace sferandi::platform {

// Registers, for each font the layouts name, a list of look-alikes in order
// of preference. Qt takes the first one installed.
void InstallFontSubstitutes();

// The families to ask for in place of `family`: its look-alikes from the
// first installed one on. Empty when `family` is installed, has no
// look-alikes, or none of them is installed.
QStringList LookAlikesInPlaceOf(const QString& family);

// Given a missing family, Qt ranks every installed font against it before it
// tries the look-alikes, the first time each such family is used: the
// slowest step in building the windows. While it exists, this object hands a
// widget given a font that names a missing family the same font with the
// look-alikes instead: the face Qt would have chosen, followed, for the
// characters it lacks, by the same fonts in the same order. The widget sees
// one change of font, to the font it will draw with.
//
// A font whose face has every printable Latin-1 character, the layouts'
// texts, also asks for no fallback fonts (see FontMerging.h); a widget that
// shows text from outside the program allows them again when a text needs
// them. Labels choose for their captions themselves.
//
// Meant for the time a layout is built. The font is set again whole, so the
// widget keeps every attribute it has; that is right for a layout, which
// gives each font whole (family and size) and never changes one later, but
// would stop a font that named only its family from following its parent.
class LayoutFontScope : public QObject {
public:
    LayoutFontScope();
    ~LayoutFontScope() override;

    LayoutFontScope(const LayoutFontScope&) = delete;
    LayoutFontScope& operator=(const LayoutFontScope&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace sferandi::platform
