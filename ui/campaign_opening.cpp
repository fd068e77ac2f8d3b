#include "campaign_opening.h"

#include "campaign_reader.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <filesystem>
#include <string>
#include <utility>

namespace kestavon {

namespace {

// A field's name as its label shows it, without the colon.
QString FieldName(const char* label) {
    QString name = QCoreApplication::translate("Form1", label);
    if (name.endsWith(QLatin1Char(':'))) {
        name.chop(1);
    }
    return name;
}

// The longest start of `value` that a box holding `limit` UTF-16 units
// takes (QLineEdit counts its maxLength so), cut between two characters as
// the player sees them, never inside one; `characters` counts them.
QString Start(const QString& value, int limit, int& characters) {
    // With limit 3 and a value of "ab", an e with a combining accent (two units) and "c", the
    // boundaries are 1, 2, 4 and 5. The loop stops at 4, so `end` is 2 and two characters are
    // kept. A first character wider than the limit leaves an empty text and a count of 0.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, value);
    qsizetype end = 0;
    characters = 0;
    for (qsizetype next = finder.toNextBoundary(); next != -1 && next <= limit; next = finder.toNextBoundary()) {
        end = next;
        ++characters;
    }
    return value.left(end);
}

QString WhatWasKept(int count) {
    return count == 1 ? QCoreApplication::translate("Form1", "the first character was kept")
                      : QCoreApplication::translate("Form1", "the first %1 characters were kept").arg(count);
}

// Fills the controls for one file and remembers what had to be changed. Its lists of complaints
// are only added to, so use a new Filler for each file, and ask for Warnings() after Fill().
class Filler {
public:
    explicit Filler(QString file) : file_(std::move(file)) {}

    void Fill(const BoundFields& fields, const CampaignEntry& entry) {
        for (const BoundField& bound : fields) {
            const EntryField& field = *bound.field;
            if (bound.list) {
                QStringList items;
                for (const std::string& item : entry.*field.items) {
                    items << Fitted(QString::fromStdString(item), field.limit, field.item_label);
                }
                bound.list->clear();
                bound.list->addItems(items);
                // A name typed for the list but not added belongs to the
                // campaign the window held before.
                bound.item_box->clear();
                continue;
            }
            // A row without a list holds a text, so field.text is set, and so is either text_box
            // or combo.
            const QString value = QString::fromStdString(entry.*field.text);
            if (bound.text_box) {
                bound.text_box->setText(Fitted(value, field.limit, field.label));
            } else if (bound.combo->isEditable()) {
                bound.combo->setEditText(Fitted(value, field.limit, field.label));
            } else {
                Choose(*bound.combo, value, field.label);
            }
        }
    }

    // What the user is told, one box each: first every value cut, then each
    // value that could not be chosen.
    QStringList Warnings() const {
        QStringList warnings;
        if (!cut_.isEmpty()) {
            warnings << QCoreApplication::translate("Form1",
                                                    "These values in %1 are longer than their boxes "
                                                    "hold and were cut to fit:\n%2")
                            .arg(file_, cut_.join(QLatin1Char('\n')));
        }
        return warnings + unchosen_;
    }

private:
    // Cutting here, before the control gets the text, is what makes a warning possible: QLineEdit
    // shortens a text beyond its maxLength silently. A limit of 0 means no limit.
    QString Fitted(const QString& value, int limit, const char* label) {
        if (limit == 0 || value.size() <= limit) {
            return value;
        }
        int characters = 0;
        QString kept = Start(value, limit, characters);
        // The three-text arg() fills its places in one pass, so a "%3" inside the campaign's own
        // value stays as it is.
        cut_ << QCoreApplication::translate("Form1", "%1 \"%2\", of which %3.")
                    .arg(QCoreApplication::translate("Form1", label), value, WhatWasKept(characters));
        return kept;
    }

    void Choose(QComboBox& combo, const QString& value, const char* label) {
        // An empty value clears the choice without a warning. A value not found clears it too, so
        // the previous campaign's choice does not remain.
        const int index = value.isEmpty() ? -1 : combo.findText(value, Qt::MatchExactly);
        combo.setCurrentIndex(index);
        if (index < 0 && !value.isEmpty()) {
            unchosen_ << QCoreApplication::translate("Form1",
                                                     "\"%1\" in %2 is \"%3\", which its box does not "
                                                     "offer; nothing is chosen.")
                             .arg(FieldName(label), file_, value);
        }
    }

    QString file_;
    QStringList cut_;
    QStringList unchosen_;
};

}  // namespace

std::optional<KnownCampaign> OpenCampaignFile(const BoundFields& fields, const QString& path,
                                              ToolkitServices& services) {
    const QString shown = QDir::toNativeSeparators(path);
    const std::filesystem::path file = std::filesystem::u8path(shown.toStdString());
    const CampaignReadOutcome outcome = ReadCampaignFile(file);
    if (!outcome.read()) {
        services.ShowMessage(CampaignReadFailure(file, outcome), MessageStyle::Warning);
        return std::nullopt;
    }
    Filler filler(shown);
    filler.Fill(fields, outcome.entry);
    for (const QString& warning : filler.Warnings()) {
        services.ShowMessage(warning.toStdString(), MessageStyle::Warning);
    }
    return KnownCampaign{file, outcome.fingerprint};
}

}  // namespace kestavon
