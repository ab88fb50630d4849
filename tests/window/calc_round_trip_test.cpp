// SPDX-License-Identifier: MIT
// The round trip with LibreOffice Calc through the real X clipboard, as a Russian planner makes
// it: a block copied in Calc (captions around figures with digit groups) pastes into the grid;
// "Копировать таблицу" and "Копировать план" paste into Calc's cells as numbers, with no import
// dialog (a paste that opened one would not return in time). Calc is driven over UNO by
// calc_helper.py. Usage: calc_round_trip_test HELPER; exits 0 when every check holds.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <string>

#include "qt/application.h"
#include "runtime/decimal_separator.h"
#include "solver/planning_state.h"
#include "window/Unit1.h"
#include "window/report_box.h"

namespace {

int failures = 0;

void Check(bool holds, const std::string& what) {
  std::printf("%s: %s\n", holds ? "ok" : "FAILED", what.c_str());
  std::fflush(stdout);
  failures += !holds;
}

template <class Condition>
bool Eventually(Condition condition) {
  for (int k = 0; k < 500 && !condition(); ++k) QTest::qWait(20);
  return condition();
}

// Runs one command of the helper while the event loop goes on, so that this program can answer
// Calc's requests for its clipboard meanwhile; null after two minutes without an answer.
QJsonValue Calc(const QString& helper, const QString& pipe, const QString& command) {
  QProcess process;
  process.start("/usr/bin/python3", {helper, pipe, command});
  for (int k = 0; k < 4800 && process.state() != QProcess::NotRunning; ++k) QTest::qWait(25);
  if (process.state() != QProcess::NotRunning) {
    process.kill();
    process.waitForFinished();
    std::printf("  %s: no answer in two minutes (a dialog?)\n", qPrintable(command));
    return {};
  }
  const QByteArray out = process.readAllStandardOutput();
  if (process.exitCode() != 0)
    std::printf("  %s failed:\n%s\n", qPrintable(command), process.readAllStandardError().data());
  return QJsonDocument::fromJson("[" + out + "]").array().at(0);
}

// "kind:content" per cell, a row per line, as the helper reports Calc's sheet.
QString Cells(const QJsonValue& sheet) {
  QStringList rows;
  for (const QJsonValue& row : sheet.toArray()) {
    QStringList cells;
    for (const QJsonValue& cell : row.toArray()) {
      const QJsonArray pair = cell.toArray();
      cells << pair.at(0).toString() + ":" +
                   (pair.at(0).toString() == "VALUE" ? QString::number(pair.at(1).toDouble())
                                                     : pair.at(1).toString());
    }
    rows << cells.join(" ");
  }
  return rows.join("\n");
}

void PressInReportBox(const std::function<void(ReportBox*)>& act) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    auto* box = qobject_cast<ReportBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    act(box);
    box->accept();
  });
  timer->start(20);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const QString helper = QString::fromLocal8Bit(argv[1]);
  TApplication application;
  Application->Initialize(argc, argv);
  platform::SetDecimalSeparator(',');

  QTemporaryDir profile;
  const QString pipe = QStringLiteral("prodplan_calc_%1").arg(QApplication::applicationPid());
  QProcess calc;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LANG", "ru_RU.UTF-8");  // Calc's figures in Russian, with a comma
  environment.remove("LC_ALL");
  calc.setProcessEnvironment(environment);
  calc.start("soffice",
             {"-env:UserInstallation=file://" + profile.path(), "--norestore", "--nologo",
              "--nodefault", "--nolockcheck", "--accept=pipe,name=" + pipe + ";urp;"});

  Application->CreateForm(Form1);
  Form1->show();
  Form1->Edit1->SetText("2");
  Form1->Button1->click();

  // Calc to the grid: captions set aside, digit groups gone.
  const QJsonValue shown = Calc(helper, pipe, "copy-block");
  std::printf("  Calc shows:\n%s\n", qPrintable(QJsonDocument(shown.toArray()).toJson()));
  Check(Eventually([] { return QApplication::clipboard()->text().contains("2\u00A0000,50"); }),
        "Calc's copy is on the clipboard with its digit groups");
  CellEdits[1][1]->setFocus(Qt::TabFocusReason);
  QTest::keyClick(CellEdits[1][1], Qt::Key_V, Qt::ControlModifier);
  const QStringList expected{"2000,50", "5,00", "25,00", "1250,00", "50,00", "20,00"};
  QStringList pasted;
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 2; ++i) pasted << CellEdits[i][j]->text();
  Check(pasted == expected, "the block pastes into the grid: " + pasted.join(" ").toStdString());

  // The grid to Calc: numbers in cells, captions beside them.
  CellEdits[1][4]->setText("40");
  CellEdits[2][5]->setText("25");
  // Calc's window is the active one: the action itself, as its menu item would.
  for (QAction* action : Form1->actions())
    if (action->text() == "Копировать таблицу") action->trigger();
  const QString grid = Cells(Calc(helper, pipe, "paste"));
  std::printf("  the grid in Calc:\n%s\n", qPrintable(grid));
  Check(grid ==
            "TEXT:Прибыль VALUE:2000.5 VALUE:5\n"
            "TEXT:Штамповка VALUE:25 VALUE:1250\n"
            "TEXT:Отделка VALUE:50 VALUE:20\n"
            "TEXT:Сборка 1 VALUE:40 TEXT:-\n"
            "TEXT:Сборка 2 TEXT:- VALUE:25",
        "\"Копировать таблицу\" pastes into Calc's cells as numbers, with no dialog");

  // The plan to Calc.
  QString copied;
  PressInReportBox([&copied](ReportBox* box) {
    box->CopyPlanButton()->click();
    copied = QApplication::clipboard()->text();
  });
  Form1->Button1->click();
  std::printf("  the plan copied:\n%s\n", qPrintable(copied));
  const QString plan = Cells(Calc(helper, pipe, "paste"));
  std::printf("  the plan in Calc:\n%s\n", qPrintable(plan));
  QStringList want{"TEXT:Изделие TEXT:Количество, шт."};
  const QStringList lines = copied.trimmed().split('\n');
  for (int k = 1; k < lines.size(); ++k) {
    const QStringList cells = lines[k].split('\t');
    want << "TEXT:" + cells.value(0) +
                " VALUE:" + QString::number(QString(cells.value(1)).replace(',', '.').toDouble());
  }
  Check(lines.size() == 4 && plan == want.join("\n"),
        "\"Копировать план\" pastes into Calc's cells as numbers, with no dialog");

  Calc(helper, pipe, "quit");
  if (!calc.waitForFinished(20000)) calc.kill();
  delete Form1;
  application.Finalize();
  return failures == 0 ? 0 : 1;
}
