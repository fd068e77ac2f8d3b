#include "campaign_opening.h"

#include "campaign_reader.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <string>
#include <vector>

namespace kestavon {

namespace {

// A value of the entry, the control that shows it and the label that names
// it to the user.
struct TextField {
    std::string CampaignEntry::*value;
    const char* control;  // a text box or a combo box
    const char* label;
};

struct ListField {
    std::vector<std::string> CampaignEntry::*items;
    const char* list;
    const char* box;  // the box its items are typed into, which sets their limit
    const char* label;
};

// In the order of the window, from the top of each panel.
const TextField kTextFields[] = {
    {&CampaignEntry::campaign_name, "Text1", "Label1"},
    {&CampaignEntry::next_campaign, "Text4", "Label13"},
    {&CampaignEntry::allegiance, "Text3", "Label2"},
    {&CampaignEntry::aircraft, "Combo1", "Label10"},
    {&CampaignEntry::skill, "Combo2", "Label16"},
    {&CampaignEntry::save_as, "Text50", "Label8"},
    {&CampaignEntry::owner, "Text51", "Label9"},
};

const ListField kListFields[] = {
    {&CampaignEntry::pilot_names, "List2", "Text5", "Label17"},
    {&CampaignEntry::mission_files, "List1", "Text2", "Label3"},
};

template <typename Widget>
Widget* Find(const QWidget& window, const char* name) {
    return window.findChild<Widget*>(QString::fromLatin1(name));
}

// The field's name as its label shows it, without the colon.
QString FieldName(const QWidget& window, const char* label) {
    QString caption = Find<QLabel>(window, label)->text();
    if (caption.endsWith(QLatin1Char(':'))) {
        caption.chop(1);
    }
    return caption;
}

class Filler {
public:
    Filler(QWidget& window, QString file) : window_(window), file_(std::move(file)) {}

    void Fill(const CampaignEntry& entry) {
        for (const TextField& field : kTextFields) {
            const QString value = QString::fromStdString(entry.*field.value);
            QWidget* control = Find<QWidget>(window_, field.control);
            if (auto* box = qobject_cast<QLineEdit*>(control)) {
                box->setText(Fitted(value, box->maxLength(), field.label));
            } else if (auto* combo = qobject_cast<QComboBox*>(control); combo->isEditable()) {
                combo->setEditText(Fitted(value, combo->lineEdit()->maxLength(), field.label));
            } else {
                Choose(*combo, value, field.label);
            }
        }
        for (const ListField& field : kListFields) {
            const int limit = Find<QLineEdit>(window_, field.box)->maxLength();
            QStringList items;
            bool cut = false;
            for (const std::string& item : entry.*field.items) {
                const QString text = QString::fromStdString(item);
                cut = cut || text.size() > limit;
                items << text.left(limit);
            }
            auto* list = Find<QListWidget>(window_, field.list);
            list->clear();
            list->addItems(items);
            if (cut) {
                Warn(QStringLiteral("Some \"%1\" entries in %2 are longer than their box holds; "
                                    "only the first %3 characters of each were taken.")
                         .arg(FieldName(window_, field.label), file_)
                         .arg(limit));
            }
        }
    }

    QStringList warnings;

private:
    QString Fitted(const QString& value, int limit, const char* label) {
        if (value.size() <= limit) {
            return value;
        }
        Warn(QStringLiteral("\"%1\" in %2 is longer than its box holds; only its first %3 "
                            "characters were taken.")
                 .arg(FieldName(window_, label), file_)
                 .arg(limit));
        return value.left(limit);
    }

    void Choose(QComboBox& combo, const QString& value, const char* label) {
        const int index = value.isEmpty() ? -1 : combo.findText(value, Qt::MatchExactly);
        combo.setCurrentIndex(index);
        if (index < 0 && !value.isEmpty()) {
            Warn(QStringLiteral("\"%1\" in %2 is \"%3\", which its box does not offer; "
                                "nothing is chosen.")
                     .arg(FieldName(window_, label), file_, value));
        }
    }

    void Warn(const QString& text) { warnings << text; }

    QWidget& window_;
    QString file_;
};

}  // namespace

bool OpenCampaignFile(QWidget& window, const QString& path, ToolkitServices& services) {
    const QString shown = QDir::toNativeSeparators(path);
    const std::filesystem::path file = std::filesystem::u8path(shown.toStdString());
    const CampaignReadOutcome outcome = ReadCampaignFile(file);
    if (!outcome.read()) {
        services.ShowMessage(CampaignReadFailure(file, outcome), MessageStyle::Warning);
        return false;
    }
    Filler filler(window, shown);
    filler.Fill(outcome.entry);
    for (const QString& warning : filler.warnings) {
        services.ShowMessage(warning.toStdString(), MessageStyle::Warning);
    }
    return true;
}

}  // namespace kestavon
