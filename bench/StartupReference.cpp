// The yardstick for the program's start-up: the least a Qt Widgets program
// with a menu, a list and a text area does before its window is on screen.
#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Riferimento"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Esci"), &window, &QWidget::close);
    window.menuBar()->addMenu(QStringLiteral("&?"))->addAction(QStringLiteral("&Informazioni"));

    auto* central = new QWidget(&window);
    auto* layout = new QHBoxLayout(central);
    layout->addWidget(new QListWidget(central));
    layout->addWidget(new QPlainTextEdit(central));
    window.setCentralWidget(central);
    window.resize(520, 400);
    window.show();
    return QApplication::exec();
}
