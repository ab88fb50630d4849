// SPDX-License-Identifier: MIT
// Renders the main window with a filled three-product grid into a PNG, on any Qt platform
// (offscreen included). Usage: prodplan-screenshot OUTPUT.png
#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <cstdio>

#include "qt/application.h"
#include "window/Unit1.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  TApplication application;
  Application->Initialize(argc, argv);
  Application->CreateForm(Form1);
  Form1->show();
  Form1->Edit1->SetText("3");
  Form1->Button1->click();
  const char* figures[3][4] = {
      {"30", "250", "400", "90"}, {"45", "180", "300", "70"}, {"20", "500", "250", "120"}};
  for (int i = 1; i <= 3; ++i) {
    for (int j = 0; j < 3; ++j) CellEdits[i][j + 1]->SetText(figures[i - 1][j]);
    CellEdits[i][3 + i]->SetText(figures[i - 1][3]);
  }
  QTest::qWait(50);
  const bool saved = Form1->grab().save(QString::fromLocal8Bit(argv[1]));
  Application->Finalize();
  return saved ? 0 : 1;
}
