// What start-up is measured against: a plain Qt window with as many labels, the button and
// the menu, built in code, and nothing else.

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QString::fromUtf8("Зорвик"));
    // Zero margins and setMenuBar keep the menu bar above the client widget, not inside it.
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QMenuBar(&window);
    bar->addMenu(QString::fromUtf8("&Файл"))
        ->addAction(QString::fromUtf8("В&ыход"), &app, &QApplication::quit);
    bar->addMenu(QString::fromUtf8("&Помощь"))->addAction(QString::fromUtf8("&О программе..."));
    layout->setMenuBar(bar);
    // The client has no layout: each label is placed by move() at fixed pixels.
    auto* client = new QWidget(&window);
    layout->addWidget(client);
    (new QLabel(QString::fromUtf8("Группа абонентских комплектов №"), client))->move(8, 8);
    (new QLabel(QStringLiteral("   "), client))->move(344, 8);
    // Row y positions step by 16 pixels: row 0 at 56, row 7 at 168.
    for (int set = 0; set < 8; ++set) {
        auto* row = new QLabel(QString::fromUtf8("Состояние комплекта № %1 : ").arg(set), client);
        row->move(56, 56 + 16 * set);
        (new QLabel(QString(41, QLatin1Char(' ')), client))->move(208, 56 + 16 * set);
    }
    auto* button = new QPushButton(QString::fromUtf8("Начать сканирование"), client);
    button->setGeometry(64, 192, 250, 25);
    window.resize(393, 248);
    window.move(262, 162);
    window.show();
    // Runs until the File menu's action quits, or the last window closes.
    return app.exec();
}
