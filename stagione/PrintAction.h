#pragma once

// Stampa: a print preview of the planned season, painted by the same code
// as the exported PDF, from which the reader prints.

#include <QObject>
#include <QString>
#include <memory>

class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace sferandi::stagione {

class PreviewPane;

class PrintAction : public QObject {
    Q_OBJECT

public:
    PrintAction(PreviewPane* preview, QWidget* window);

    // Paints the preview's season on `printer`, page after page. Returns
    // why it could not, or nothing.
    QString printOn(QPrinter& printer) const;

    // The preview dialog, ready to show: its pages are painted by printOn.
    std::unique_ptr<QPrintPreviewDialog> makePreviewDialog() const;

public slots:
    void printWithPreview();

private:
    PreviewPane* preview_;
    QWidget* window_;
};

}  // namespace sferandi::stagione
