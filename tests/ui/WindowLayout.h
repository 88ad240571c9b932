#pragma once

// A window's layout as text, compared with the one fixture file that
// records the layouts of both windows (fixtures/window_layouts.txt). One
// line per control below the window's client area, in stacking order,
// parents before their children:
//
//   FormMain  ButtonAggiungi  in GroupBoxSquadre  at 8,192  57x25  "&Aggiungi"
//
// ending in the caption of a button or group box (the labels get their
// texts at creation, checked apart). It is taken from the window as made,
// so a control moved, renamed, recaptioned or restacked, in a .ui file or
// by code, changes it.

#include <QStringList>

class QMainWindow;

namespace sferandi::testing {

// The description of `window`. Controls named in `placedByCode` are listed
// without place, size and caption: creation computes those, and the tests
// check them apart.
QStringList DescribeLayout(const QMainWindow& window, const QStringList& placedByCode = {});

// The fixture's lines for the window of that object name.
QStringList LayoutFixture(const QString& window);

// Compares the description of `window` with the fixture, as QCOMPARE does;
// when they differ, prints the whole description found, so that the lines
// missing or added can be seen and a deliberate change of layout copied.
void CompareLayoutWithFixture(const QMainWindow& window, const QStringList& placedByCode = {});

}  // namespace sferandi::testing
