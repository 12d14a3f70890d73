// The main window's controls carry their members' names as object names, one object to a name, so
// that tests and tools find each control the Qt way and cannot find the wrong one.
#include "WindowFixture.h"

#include <QMap>
#include <QTimer>
#include <QtTest>

class ControlNamesTest : public QObject {
  Q_OBJECT

 private slots:
  void arraysNameEveryElementByItsIndex_data();
  void arraysNameEveryElementByItsIndex();
  void everyControlOnTheWindowHasANameOfItsOwn();
  void timersAreNamed();
};

void ControlNamesTest::arraysNameEveryElementByItsIndex_data() {
  QTest::addColumn<QString>("accessor");
  QTest::addColumn<int>("count");
  QTest::addColumn<QString>("className");
  QTest::newRow("interval sizes") << "IntSelBox" << 12 << "IntSelBox";
  QTest::newRow("slider captions") << "StaticTextnums" << 31 << "StaticTextnums";
  QTest::newRow("interval marks") << "IntBox" << 10 << "IntBox";
  QTest::newRow("interval pop-ups") << "IntMenu" << 10 << "IntMenu";
  QTest::newRow("note lights") << "NoteLight" << 12 << "NoteLight";
  QTest::newRow("column rules") << "Separator1" << 11 << "Separator1";
  QTest::newRow("note pop-ups") << "NoteMenu" << 11 << "NoteMenu";
  QTest::newRow("note marks") << "NoteBox" << 11 << "NoteBox";
  QTest::newRow("keys") << "key" << 73 << "key";
}

void ControlNamesTest::arraysNameEveryElementByItsIndex() {
  QFETCH(QString, accessor);
  QFETCH(int, count);
  QFETCH(QString, className);
  WindowFixture f;
  // One past the last index names nothing: the indices start at 0.
  for (int i = 0; i <= count; ++i) {
    const QString name = QStringLiteral("%1(%2)").arg(accessor).arg(i);
    const QList<QWidget*> found = f.w->findChildren<QWidget*>(name);
    QCOMPARE(found.size(), i < count ? 1 : 0);
    if (i < count) QCOMPARE(QString::fromLatin1(found.front()->metaObject()->className()), className);
  }
}

void ControlNamesTest::everyControlOnTheWindowHasANameOfItsOwn() {
  WindowFixture f;
  // Every control lies on the content area, a few of them inside a group box or a picture button.
  QWidget* content = f.w->centralWidget();
  QCOMPARE(content->objectName(), QStringLiteral("content"));
  QStringList unnamed;
  for (QWidget* child : content->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (child->objectName().isEmpty()) unnamed << QString::fromLatin1(child->metaObject()->className());
  QCOMPARE(unnamed, QStringList());

  QMap<QString, int> uses;
  for (const QWidget* widget : f.w->findChildren<QWidget*>())
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
      ++uses[widget->objectName()];
  QStringList shared;
  for (auto it = uses.cbegin(); it != uses.cend(); ++it)
    if (it.value() > 1) shared << it.key();
  QCOMPARE(shared, QStringList());
  // The controls inside others are named too.
  for (const char* inner : {"StaticText41", "StaticText4", "StaticText5"}) QVERIFY2(uses.value(inner) == 1, inner);
}

void ControlNamesTest::timersAreNamed() {
  WindowFixture f;
  for (const char* name : {"TRowTimer", "TRowEndTimer", "TimerMinutes"})
    QCOMPARE(f.w->findChildren<QTimer*>(name, Qt::FindDirectChildrenOnly).size(), 1);
}

QTEST_MAIN(ControlNamesTest)
#include "test_control_names.moc"
