#pragma once

// Stampa: a print preview of the planned season, painted by the same code
// as the exported PDF, from which the reader prints. A combo in the
// preview's toolbar chooses what it prints (PrintKinds.h).

#include <QObject>
#include <QString>
#include <memory>

#include "PrintKinds.h"

class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace sferandi::stagione {

class PreviewPane;

class PrintAction : public QObject {
    Q_OBJECT

public:
    PrintAction(PreviewPane* preview, QWidget* window);

    // Paints what is chosen of the preview's season on `printer`, page after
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
    PreviewPane* preview_;
    QWidget* window_;
    PrintKind kind_;
};

}  // namespace sferandi::stagione
