// The language of the windows: chosen by the command line or by the
// system's locale, English where no translation exists; the captions, menu
// titles, the about box and Qt's own standard buttons come out in it; and
// every text marked for translation has a finished translation in each
// language.

#include "application_setup.h"
#include "campaign_fields.h"
#include "entry_fields.h"
#include "failure_reason.h"
#include "generation_messages.h"
#include "form1_commands.h"
#include "form1_controls.h"
#include "form1_fixture.h"
#include "form2.h"
#include "form2_controls.h"
#include "language.h"
#include "player_text.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace kestavon;

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ConfigureApplication(); }
    void cleanup() {
        UseLanguage(QStringLiteral("en"));
        QCOMPARE(LiveWindows(), QStringList());
    }

    void chooses_data();
    void chooses();
    void systemLocaleChooses();
    void windowsSpeakTheLanguage_data();
    void windowsSpeakTheLanguage();
    void sourcesHaveFinishedTranslations_data();
    void sourcesHaveFinishedTranslations();
    void catalogueTranslatesEveryTableText_data();
    void catalogueTranslatesEveryTableText();
    void refusalsBeginAsSentences_data();
    void refusalsBeginAsSentences();
    void coreSentencesReadInTheLanguage_data();
    void coreSentencesReadInTheLanguage();
};

void TestLanguage::chooses_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("Russian locale") << QString() << "ru_RU" << "ru";
    QTest::newRow("Polish locale") << QString() << "pl_PL" << "pl";
    QTest::newRow("Czech locale") << QString() << "cs_CZ" << "cs";
    QTest::newRow("German locale") << QString() << "de_DE" << "de";
    QTest::newRow("Austrian German") << QString() << "de_AT" << "de";
    QTest::newRow("British English") << QString() << "en_GB" << "en";
    QTest::newRow("French locale: English") << QString() << "fr_FR" << "en";
    QTest::newRow("Ukrainian locale: English") << QString() << "uk_UA" << "en";
    QTest::newRow("the C locale: English") << QString() << "C" << "en";
    QTest::newRow("the option over the locale") << "de" << "ru_RU" << "de";
    QTest::newRow("English by option") << "en" << "pl_PL" << "en";
}

void TestLanguage::chooses() {
    QFETCH(QString, option);
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QCOMPARE(ChooseLanguage(option, QLocale(locale)), language);
}

// Run with the locale's variables set (see CMakeLists.txt): the language
// the system's locale gives, as the program asks for it.
void TestLanguage::systemLocaleChooses() {
    const QString expected = qEnvironmentVariable("KESTAVON_EXPECTED_LANGUAGE");
    if (expected.isEmpty()) QSKIP("run without a locale to check");
    QCOMPARE(ChooseLanguage(QString(), QLocale::system()), expected);
}

// Typed from the translations as a player sees them: a button, a panel, a
// label, the first menu's title, the about box's caption and a standard
// button from Qt's own catalogue.
void TestLanguage::windowsSpeakTheLanguage_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("captions");  // Command1, Frame1, Label1, mnumain, Form2, Cancel
    const QStringList english{"Generate Campaign", "General Variables", "Campaign Name:", "&Main",
                              "About Kestavon...", "Cancel"};
    const QStringList russian{"Создать кампанию", "Общие параметры", "Имя кампании:", "&Основное",
                              "О программе Kestavon...", "Отмена"};
    const QStringList polish{"Utwórz kampanię", "Ustawienia ogólne", "Nazwa kampanii:", "&Główne",
                             "O programie Kestavon...", "Anuluj"};
    const QStringList czech{"Vytvořit kampaň", "Obecné údaje", "Název kampaně:", "&Hlavní",
                            "O programu Kestavon...", "Zrušit"};
    const QStringList german{"Kampagne erstellen", "Allgemeine Angaben", "Kampagne:", "&Datei",
                             "Über Kestavon...", "Abbrechen"};
    QTest::newRow("Russian by locale") << QString() << "ru_RU" << russian;
    QTest::newRow("Russian by option") << "ru" << "en_US" << russian;
    QTest::newRow("Polish by locale") << QString() << "pl_PL" << polish;
    QTest::newRow("Polish by option") << "pl" << "fr_FR" << polish;
    QTest::newRow("Czech by locale") << QString() << "cs_CZ" << czech;
    QTest::newRow("Czech by option") << "cs" << "de_DE" << czech;
    QTest::newRow("German by locale") << QString() << "de_CH" << german;
    QTest::newRow("German by option") << "de" << "C" << german;
    QTest::newRow("English by locale") << QString() << "en_US" << english;
    QTest::newRow("English by option") << "en" << "ru_RU" << english;
    QTest::newRow("French locale: English") << QString() << "fr_FR" << english;
}

void TestLanguage::windowsSpeakTheLanguage() {
    QFETCH(QString, option);
    QFETCH(QString, locale);
    QFETCH(QStringList, captions);
    UseLanguage(ChooseLanguage(option, QLocale(locale)));
    Form1Fixture form;
    Form2 box;
    // Qt's standard Cancel button, as in the questions the window asks.
    QMessageBox question(QMessageBox::Warning, QString(), QString(), QMessageBox::Cancel);
    const QAbstractButton* cancel = question.button(QMessageBox::Cancel);
    const QStringList shown{
        form.Control<QPushButton>("Command1")->text(),
        form.Control<QGroupBox>("Frame1")->title(),
        form.Control<QLabel>("Label1")->text(),
        form.Control<QMenu>("mnumain")->title(),
        box.windowTitle(),
        cancel->text(),
    };
    QCOMPARE(shown, captions);
}

namespace {

void AddTranslationRows() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"ru", "pl", "cs", "de"}) {
        QTest::newRow(language) << QString::fromLatin1(language);
    }
}

}  // namespace

void TestLanguage::sourcesHaveFinishedTranslations_data() { AddTranslationRows(); }

// Every message of the Qt Linguist source has a translation, not marked
// unfinished, obsolete or vanished, and not empty.
void TestLanguage::sourcesHaveFinishedTranslations() {
    QFETCH(QString, language);
    QFile file(QStringLiteral(KESTAVON_TRANSLATIONS "/kestavon_%1.ts").arg(language));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    // Walks <context><name/><message><source/><translation/></message></context>.
    QXmlStreamReader reader(&file);
    QString context;
    QString source;
    int messages = 0;
    QStringList untranslated;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        if (reader.name() == QLatin1String("TS")) {
            QCOMPARE(reader.attributes().value("language").toString(), language);
        } else if (reader.name() == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (reader.name() == QLatin1String("source")) {
            source = reader.readElementText();
            ++messages;
        } else if (reader.name() == QLatin1String("translation")) {
            const QString type = reader.attributes().value("type").toString();
            const QString text = reader.readElementText();
            if (text.isEmpty() || !type.isEmpty()) {
                untranslated << QStringLiteral("%1 \"%2\" (%3)")
                                    .arg(context, source, type.isEmpty() ? QStringLiteral("empty") : type);
            }
        }
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QVERIFY(messages > 0);
    QVERIFY2(untranslated.isEmpty(),
             qPrintable(language + " lacks translations of:\n" + untranslated.join('\n')));
}

void TestLanguage::catalogueTranslatesEveryTableText_data() { AddTranslationRows(); }

// Each text of the windows' tables and of the core's field table is in the
// catalogue compiled into the program, under the context where it is
// translated.
void TestLanguage::catalogueTranslatesEveryTableText() {
    QFETCH(QString, language);
    QTranslator catalogue;
    QVERIFY(catalogue.load("kestavon_" + language, ":/i18n"));
    QStringList missing;
    const auto check = [&](const char* context, const char* text) {
        if (text && catalogue.translate(context, text).isEmpty()) {
            missing << QStringLiteral("%1 \"%2\"").arg(context, text);
        }
    };
    for (const ControlSpec& row : kForm1Controls) check("Form1", row.caption);
    for (const MenuEntrySpec& entry : kForm1Menus) {
        if (QLatin1String(entry.caption) != QLatin1String(kMenuSeparator)) check("Form1", entry.caption);
    }
    for (const EntryField& field : kEntryFields) {
        check("Form1", field.label);
        check("Form1", field.item_label);
        check("Form1", field.empty_warning);
    }
    // The campaign core's field table, as its messages name the values.
    for (const CampaignFieldRow& field : kCampaignFields) {
        check("Kestavon", field.label.data());
        check("Kestavon", field.words.data());
        check("Kestavon", field.empty_warning.data());
    }
    check("Form2", kForm2Caption);
    for (const Form2ControlSpec& row : kForm2Controls) {
        // The product's name is not translated.
        if (row.caption && QLatin1String(row.caption) != QLatin1String("Kestavon 2000")) {
            check("Form2", row.caption);
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(language + " lacks translations of:\n" + missing.join('\n')));
}

void TestLanguage::refusalsBeginAsSentences_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "ru", "pl", "cs", "de"}) {
        QTest::newRow(language) << QString::fromLatin1(language);
    }
}

// The stop note's reason for a refused value, section or key is a whole
// sentence in every language, whatever the value and its flaw: it begins
// with a capital letter.
void TestLanguage::refusalsBeginAsSentences() {
    QFETCH(QString, language);
    UseLanguage(language);
    const RefusedFlaw flaws[] = {RefusedFlaw::Empty,         RefusedFlaw::LineBreak,
                                 RefusedFlaw::NullCharacter, RefusedFlaw::ClosingBracket,
                                 RefusedFlaw::EqualsSign,    RefusedFlaw::ReadAsOtherLine,
                                 RefusedFlaw::Unstorable};
    QStringList lower;
    for (const RefusedPart part : {RefusedPart::Value, RefusedPart::Section, RefusedPart::Key}) {
        for (const CampaignFieldRow& field : kCampaignFields) {
            for (const RefusedFlaw flaw : flaws) {
                CampaignWriteOutcome refused;
                refused.write.status = ProfileWriteStatus::RefusedInput;
                refused.write.refused_part = part;
                refused.write.refused_flaw = flaw;
                refused.field = field.words;
                refused.value = "x";
                const QString reason = QString::fromStdString(FailureReason(refused));
                if (reason.isEmpty() || !reason.front().isUpper()) lower << reason;
            }
        }
    }
    QVERIFY2(lower.isEmpty(), qPrintable(lower.join('\n')));
}

// The core's sentences as a player reads them, whole: the refused value
// named first, the size in the language's units, the way to have letters
// stored that the code page lacks.
void TestLanguage::coreSentencesReadInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("sentence");  // "refused", "too large", "unstorable"
    QTest::addColumn<QString>("expected");
    QTest::newRow("refused, English") << "en" << "refused"
                                      << "The pilot name \"Wang \u25a1\" holds characters that the file cannot "
                                         "store.";
    QTest::newRow("refused, Russian") << "ru" << "refused"
                                      << QString::fromUtf8("Значение «Wang □» (имя пилота) содержит символы, "
                                                           "которые файл не может сохранить.");
    QTest::newRow("refused, Polish") << "pl" << "refused"
                                     << QString::fromUtf8("Wartość „Wang □” (nazwisko pilota) zawiera znaki, "
                                                          "których plik nie może zapisać.");
    QTest::newRow("refused, Czech") << "cs" << "refused"
                                    << QString::fromUtf8("Hodnota „Wang □“ (jméno pilota) obsahuje znaky, které "
                                                         "soubor nedokáže uložit.");
    QTest::newRow("refused, German") << "de" << "refused"
                                     << QString::fromUtf8("Der Wert „Wang □“ (Pilotenname) enthält Zeichen, die die "
                                                          "Datei nicht speichern kann.");
    QTest::newRow("too large, Russian")
        << "ru" << "too large"
        << QString::fromUtf8("он больше 16 МБ — намного больше любого файла кампании, поэтому он не читается и "
                             "не обновляется");
    // Cyrillic names where the file is stored in Windows-1252.
#ifdef Q_OS_WIN
    const char* const way_out =
        "Симулятор читает файл в кодовой странице, установленной в Windows, поэтому значения должны состоять "
        "из букв, которые в ней есть.";
#else
    const char* const way_out =
        "Чтобы их сохранить, запустите Kestavon с параметром --code-page 1251 или в локали языка, для "
        "которого используется кодовая страница 1251 (кириллическая), например ru_RU.UTF-8, и запускайте "
        "симулятор в той же локали.";
#endif
    QTest::newRow("the way out, Russian")
        << "ru" << "unstorable"
        << QString::fromUtf8("Имя пилота: «Иван» содержит символы, которые файл кампании не может сохранить в "
                             "кодировке Windows-1252: И, в, а, н. ") +
               QString::fromUtf8(way_out) + QString::fromUtf8(" Ничего не записано.");
    QTest::newRow("too large, English")
        << "en" << "too large"
        << "it is larger than 16 MB, far more than any campaign file holds, so it is neither read nor updated";
}

void TestLanguage::coreSentencesReadInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, sentence);
    QFETCH(QString, expected);
    UseLanguage(language);
    std::string told;
    if (sentence == QLatin1String("refused")) {
        CampaignWriteOutcome refused;
        refused.write.status = ProfileWriteStatus::RefusedInput;
        refused.write.refused_part = RefusedPart::Value;
        refused.write.refused_flaw = RefusedFlaw::Unstorable;
        refused.field = FieldRow(CampaignField::PilotNames).words;
        refused.value = "Wang \u25a1";
        told = FailureReason(refused);
    } else if (sentence == QLatin1String("unstorable")) {
        CampaignWriteOutcome refused;
        refused.label = FieldRow(CampaignField::PilotNames).label;
        refused.value = "Иван";
        refused.unstorable = "Иван";
        refused.encoding = "Windows-1252";
        told = UnstorableWarning(refused);
    } else {
        told = ReadFailureReason(ProfileReadStatus::TooLarge, {});
    }
    QCOMPARE(QString::fromStdString(told), expected);
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
