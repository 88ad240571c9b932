#pragma once

// The status bar's note after an export: the file written, and a button
// that opens its folder in the desktop's file manager, where the file is
// to be attached to a message or copied to a stick.

#include <QUrl>
#include <QWidget>

class QLabel;
class QPushButton;

namespace sferandi::stagione {

class ExportNote : public QWidget {
    Q_OBJECT

public:
    explicit ExportNote(QWidget* parent = nullptr);

    QString text() const;
    QUrl folder() const { return folder_; }
    QPushButton* openButton() { return open_; }

public slots:
    // Names the file at `path` and shows the note.
    void showExported(const QString& path);

private:
    QLabel* label_;
    QPushButton* open_;
    QUrl folder_;
};

}  // namespace sferandi::stagione
