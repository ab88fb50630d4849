// SPDX-License-Identifier: MIT
#include "window/report_box_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "window/report_box.h"

namespace {

// Only the description is replaced; the other kinds of text stay those of an ordinary widget.
class ReportBoxAccessible final : public QAccessibleWidget {
 public:
  explicit ReportBoxAccessible(ReportBox* box)
      : QAccessibleWidget(box, QAccessible::AlertMessage) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Description) return static_cast<const ReportBox*>(widget())->Text();
    return QAccessibleWidget::text(kind);
  }
};

// Qt offers the factory objects of other classes too; null leaves those to the other factories.
QAccessibleInterface* ReportBoxInterface(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String(ReportBox::staticMetaObject.className())) return nullptr;
  auto* box = qobject_cast<ReportBox*>(object);
  return box == nullptr ? nullptr : new ReportBoxAccessible(box);
}

}  // namespace

void ExposeReportBoxesAsAlerts() {
  // The static's initialiser runs once in the process, so further boxes do not install the factory
  // again.
  static const bool installed = [] {
    QAccessible::installFactory(ReportBoxInterface);
    return true;
  }();
  (void)installed;
}
