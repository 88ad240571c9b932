// The yardstick for the season window's start-up: the least a Qt Widgets
// program with a menu, a table and a text area does before its window is on
// screen.
#include <QApplication>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTableWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Riferimento"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Esci"), &window, &QWidget::close);

    auto* central = new QWidget(&window);
    auto* layout = new QHBoxLayout(central);
    layout->addWidget(new QTableWidget(10, 4, central));
    layout->addWidget(new QPlainTextEdit(central));
    window.setCentralWidget(central);
    window.resize(1100, 700);
    window.show();
    return QApplication::exec();
}
