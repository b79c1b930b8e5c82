// Qt's standard dialogs speak Russian, as the rest of the program does, whatever the locale.
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "ui/russian_translations.h"

// Builds Qt's own colour and file dialogs once the translations are installed, and reads the texts
// of their buttons, labels and title.
class TranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the tests: the dialogs take their texts as they are built.
  void initTestCase() { QVERIFY(tav::InstallRussianTranslations(*QCoreApplication::instance())); }

  void theColourDialogSpeaksRussian() {
    QColorDialog dialog;
    // A native dialog would have no Qt child widgets to search.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(buttons != nullptr);
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
    // Any wording other than the English source passes.
    QVERIFY(dialog.windowTitle() != QStringLiteral("Select Color"));
  }

  void theFileDialogSpeaksRussian() {
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(buttons != nullptr);
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
    // One label left in English is enough to fail.
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
      QVERIFY2(!label->text().contains(QStringLiteral("File name")), qPrintable(label->text()));
    }
  }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
