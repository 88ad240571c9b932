/*
 * Walks the widget tree below a window's central widget and writes one text line per named
 * control, then compares the list with the lines recorded for that window in the fixture file.
 * Both lists keep their order and are compared as plain text, so column widths and spacing are
 * part of the format: changing them here means changing the fixture too.
 */
#include "WindowLayout.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QMainWindow>
#include <QTest>

#ifndef SFERANDI_WINDOW_LAYOUTS
#error "SFERANDI_WINDOW_LAYOUTS must be defined by the build"
#endif

namespace sferandi::testing {

namespace {

// The controls a layout names; the parts Qt builds inside a control (its
// viewport, scroll bars) have no name or one of Qt's own.
bool IsLayoutControl(const QWidget& widget) {
    return !widget.objectName().isEmpty() && !widget.objectName().startsWith(QLatin1String("qt_"));
}

QString Caption(const QWidget& control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return button->text();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
        return group->title();
    }
    return {};
}

QString Line(const QString& window, const QWidget& control, bool placedByCode) {
    // leftJustified pads but does not cut, so a name longer than its column pushes the rest of the
    // line to the right.
    QString line = QStringLiteral("%1  %2 in %3")
                       .arg(window, control.objectName().leftJustified(20),
                            control.parentWidget()->objectName().leftJustified(18));
    if (placedByCode) {
        return line + QStringLiteral("  placed at creation");
    }
    // The position is relative to the parent control, so moving a group box changes its own line
    // but not those of the controls inside it.
    const QRect place = control.geometry();
    line += QStringLiteral("  at %1  %2")
                .arg(QStringLiteral("%1,%2").arg(place.x()).arg(place.y()).leftJustified(7))
                .arg(QStringLiteral("%1x%2").arg(place.width()).arg(place.height()));
    const QString caption = Caption(control);
    if (!caption.isEmpty()) {
        line = line.leftJustified(78) + QLatin1Char('"') + caption + QLatin1Char('"');
    }
    return line;
}

void Describe(const QString& window, const QWidget& parent, const QStringList& placedByCode,
              QStringList& lines) {
    // Taking direct children and recursing by hand puts a parent ahead of its children. A control
    // that is skipped takes its whole subtree with it.
    for (const QWidget* control : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (IsLayoutControl(*control)) {
            lines.append(Line(window, *control, placedByCode.contains(control->objectName())).trimmed());
            Describe(window, *control, placedByCode, lines);
        }
    }
}

}  // namespace

QStringList DescribeLayout(const QMainWindow& window, const QStringList& placedByCode) {
    QStringList lines;
    // The central widget must exist. It gets no line itself and appears only as the parent of the
    // outermost controls.
    Describe(window.objectName(), *window.centralWidget(), placedByCode, lines);
    return lines;
}

QStringList LayoutFixture(const QString& window) {
    QFile file(QStringLiteral(SFERANDI_WINDOW_LAYOUTS));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // The reason is returned as a line, so the comparison fails and shows it.
        return {QStringLiteral("cannot read ") + file.fileName()};
    }
    QStringList lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // The space after the name keeps "FormMain" from also taking the lines of a window called,
        // say, "FormMain2".
        if (line.startsWith(window + QLatin1Char(' '))) {
            lines.append(line.trimmed());
        }
    }
    return lines;
}

void CompareLayoutWithFixture(const QMainWindow& window, const QStringList& placedByCode) {
    const QStringList found = DescribeLayout(window, placedByCode);
    const QStringList fixture = LayoutFixture(window.objectName());
    if (found != fixture) {
        qInfo().noquote() << "The layout found:\n" + found.join(u'\n');
    }
    // A failure here returns from this function only; the calling test runs on after it.
    QCOMPARE(found, fixture);
}

}  // namespace sferandi::testing
