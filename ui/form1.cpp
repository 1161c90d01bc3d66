#include "ui/form1.h"

#include <QMenuBar>

namespace velra::ui {

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Form1");
    setWindowTitle("velra401");
    QMenu* velra400 = menuBar()->addMenu("velra401(&V)");
    velra400->setObjectName("velra400");
    exit1_ = velra400->addAction("終了(&X)");
    exit1_->setObjectName("Exit1");
    QMenu* help = menuBar()->addMenu("ヘルプ(&H)");
    help->setObjectName("Help");
    about1_ = help->addAction("バージョン情報(&A)");
    about1_->setObjectName("About1");
    auto* client = new QWidget(this);
    client->setFixedSize(465, 361);
    setCentralWidget(client);
}

TForm1::~TForm1() = default;

}  // namespace velra::ui
