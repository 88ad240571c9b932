/*
 * Holds a label and a button, hidden until showExported() is first called, which names the file
 * and stores its folder for the button to open.
 */
#include "ExportNote.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace sferandi::stagione {

ExportNote::ExportNote(QWidget* parent)
    : QWidget(parent),
      label_(new QLabel(this)),
      open_(new QPushButton(QStringLiteral("Apri la cartella"), this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label_);
    layout->addWidget(open_);
    open_->setAccessibleName(QStringLiteral("Apri la cartella del file esportato"));
    // folder_ is read at the click, so the button opens the folder of the latest export.
    connect(open_, &QPushButton::clicked, this, [this] { QDesktopServices::openUrl(folder_); });
    hide();
}

QString ExportNote::text() const { return label_->text(); }

void ExportNote::showExported(const QString& path) {
    const QFileInfo file(path);
    label_->setText(QStringLiteral("Esportato \"%1\".").arg(file.fileName()));
    // The label has the bare name; the tooltip gives the full path.
    label_->setToolTip(file.absoluteFilePath());
    folder_ = QUrl::fromLocalFile(file.absolutePath());
    show();
}

}  // namespace sferandi::stagione
