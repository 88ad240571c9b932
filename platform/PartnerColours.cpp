/*
 * Gives half-set colour pairs their missing side, widget by widget, the window first and then its
 * descendants at every depth. FixPartnerColours() takes the reference palette once from the
 * window's style and hands it down. FixOwnPalette() works on a copy of each widget's palette, and
 * only when CompletePairs() reports a change does it write the copy back.
 */
#include "PartnerColours.h"

#include <QPalette>
#include <QStyle>
#include <QWidget>

#include <array>
#include <utility>

namespace sferandi::platform {

namespace {

constexpr std::array<std::pair<QPalette::ColorRole, QPalette::ColorRole>, 3> kPairs{{
    {QPalette::WindowText, QPalette::Window},
    {QPalette::Text, QPalette::Base},
    {QPalette::ButtonText, QPalette::Button},
}};

constexpr std::array<QPalette::ColorGroup, 3> kGroups{QPalette::Active, QPalette::Inactive,
                                                      QPalette::Disabled};

// Whether any colour was added.
bool CompletePairs(QPalette& palette, const QPalette& standard) {
    bool changed = false;
    for (const QPalette::ColorGroup group : kGroups) {
        for (const auto& [foreground, background] : kPairs) {
            const bool hasForeground = palette.isBrushSet(group, foreground);
            const bool hasBackground = palette.isBrushSet(group, background);
            // A pair set on both sides or on neither stays as it is. With WindowText set and
            // Window not, `missing` becomes Window.
            if (hasForeground == hasBackground) {
                continue;
            }
            const QPalette::ColorRole missing = hasForeground ? background : foreground;
            // Setting the brush also marks the role as set, so a second pass finds the pair whole
            // and changes nothing.
            palette.setBrush(group, missing, standard.brush(group, missing));
            changed = true;
        }
    }
    return changed;
}

void FixOwnPalette(QWidget& widget, const QPalette& standard) {
    // Qt raises this attribute on a widget given a palette of its own; one that merely inherits
    // its colours is skipped.
    if (!widget.testAttribute(Qt::WA_SetPalette)) {
        return;
    }
    QPalette palette = widget.palette();
    if (CompletePairs(palette, standard)) {
        widget.setPalette(palette);
        // A style sheet that names palette colours took them when it was
        // applied: it has to see the completed palette again.
        widget.style()->unpolish(&widget);
        widget.style()->polish(&widget);
    }
}

}  // namespace

void FixPartnerColours(QWidget& window) {
    const QPalette standard = window.style()->standardPalette();
    FixOwnPalette(window, standard);
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        FixOwnPalette(*widget, standard);
    }
}

}  // namespace sferandi::platform
