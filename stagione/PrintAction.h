#pragma once

// Stampa: a print preview of the season as it stands, painted by the same
// code as the exported PDF, from which the reader prints. The season is
// planned first when the preview is behind it, off the interface thread;
// the pages are painted on it, where the print preview's printer wants
// them. A combo in the
// preview's toolbar chooses what it prints (PrintKinds.h).

#include <QObject>
#include <QString>
#include <memory>

#include "Preview.h"
#include "PrintKinds.h"

class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace sferandi::stagione {

class CurrentCalendar;
class PreviewPane;

class PrintAction : public QObject {
    Q_OBJECT

public:
    PrintAction(const CurrentCalendar* calendar, PreviewPane* preview, QWidget* window);

    // Paints what is chosen of the season on `printer`, page after
    // page: A4 portrait, or the poster on its landscape sheet (the PDF's).
    // Returns why it could not, or nothing.
    QString printOn(QPrinter& printer) const;

    // Chooses what is printed; a poster that no sheet holds is refused with
    // the reason, and the choice stays what it was.
    QString choose(const PrintKind& kind);
    const PrintKind& chosen() const { return kind_; }

    // The preview dialog, ready to show: its pages are painted by printOn.
    std::unique_ptr<QPrintPreviewDialog> makePreviewDialog();

public slots:
    void printWithPreview();

private:
    // The season printed: the one planned for the preview dialog while it
    // is open, else the season as it stands.
    PreviewPtr current() const;

    const CurrentCalendar* calendar_;
    PreviewPtr printed_;
    PreviewPane* preview_;
    QWidget* window_;
    PrintKind kind_;
};

}  // namespace sferandi::stagione
