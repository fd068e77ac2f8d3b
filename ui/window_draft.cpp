#include "window_draft.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <filesystem>
#include <string>

namespace kestavon {

namespace {

// The draft's own format: a program reads the drafts of its format and
// older ones, and knows a newer one for what it is.
constexpr int kFormat = 1;

const QString kFormatKey = QStringLiteral("kestavon-draft");
const QString kTakenKey = QStringLiteral("taken");
const QString kTextsKey = QStringLiteral("texts");
const QString kListsKey = QStringLiteral("lists");
const QString kCampaignKey = QStringLiteral("campaign");
const QString kFileKey = QStringLiteral("file");
const QString kFingerprintKey = QStringLiteral("fingerprint");

bool ReadTexts(const QJsonValue& value, QMap<QString, QString>& texts) {
    if (!value.isObject()) return false;
    const QJsonObject object = value.toObject();
    for (auto text = object.begin(); text != object.end(); ++text) {
        if (!text.value().isString()) return false;
        texts.insert(text.key(), text.value().toString());
    }
    return true;
}

bool ReadLists(const QJsonValue& value, QMap<QString, QStringList>& lists) {
    if (!value.isObject()) return false;
    const QJsonObject object = value.toObject();
    for (auto list = object.begin(); list != object.end(); ++list) {
        if (!list.value().isArray()) return false;
        QStringList items;
        for (const QJsonValue item : list.value().toArray()) {
            if (!item.isString()) return false;
            items << item.toString();
        }
        lists.insert(list.key(), items);
    }
    return true;
}

bool ReadCampaign(const QJsonValue& value, std::optional<KnownCampaign>& campaign) {
    if (value.isUndefined() || value.isNull()) return true;
    const QJsonObject object = value.toObject();
    const QJsonValue file = object.value(kFileKey);
    bool number = false;
    const quint64 fingerprint = object.value(kFingerprintKey).toString().toULongLong(&number);
    if (!file.isString() || !number) return false;
    campaign = KnownCampaign{std::filesystem::u8path(file.toString().toStdString()), fingerprint};
    return true;
}

}  // namespace

QByteArray DraftBytes(const WindowDraft& draft) {
    QJsonObject texts;
    for (auto text = draft.texts.cbegin(); text != draft.texts.cend(); ++text) {
        texts.insert(text.key(), text.value());
    }
    QJsonObject lists;
    for (auto list = draft.lists.cbegin(); list != draft.lists.cend(); ++list) {
        lists.insert(list.key(), QJsonArray::fromStringList(list.value()));
    }
    QJsonObject document{
        {kFormatKey, kFormat},
        {kTakenKey, draft.taken.toUTC().toString(Qt::ISODateWithMs)},
        {kTextsKey, texts},
        {kListsKey, lists},
    };
    if (draft.campaign) {
        // The fingerprint in full: a JSON number holds 53 bits of it.
        document.insert(kCampaignKey,
                        QJsonObject{{kFileKey, QString::fromStdString(draft.campaign->path.u8string())},
                                    {kFingerprintKey, QString::number(draft.campaign->fingerprint)}});
    }
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

DraftReading ReadDraft(const QByteArray& bytes, WindowDraft& draft) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return DraftReading::Damaged;
    const QJsonObject object = document.object();
    const QJsonValue format = object.value(kFormatKey);
    if (!format.isDouble() || format.toInt() < 1) return DraftReading::Damaged;
    if (format.toInt() > kFormat) return DraftReading::Newer;
    WindowDraft read;
    read.taken = QDateTime::fromString(object.value(kTakenKey).toString(), Qt::ISODateWithMs);
    if (!read.taken.isValid() || !ReadTexts(object.value(kTextsKey), read.texts) ||
        !ReadLists(object.value(kListsKey), read.lists) || !ReadCampaign(object.value(kCampaignKey), read.campaign)) {
        return DraftReading::Damaged;
    }
    draft = std::move(read);
    return DraftReading::Read;
}

}  // namespace kestavon
