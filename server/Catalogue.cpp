#include "server/Catalogue.h"

#include "engine/base/Log.h"
#include "engine/io/Json.h"
#include "server/Database.h"
#include "server/ExampleFiles.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace server {
namespace {

using engine::Json;

constexpr std::string_view FILE_NAME = "server.json";
constexpr std::string_view PICTURES = "pictures";

template <class Record>
void readItems(const Json& json, Record& record)
{
    for (const Json& entry : json["items"].items()) {
        proto::Item* item = record.add_items();
        item->set_id(entry["id"].intOr());
        item->set_num(entry["num"].intOr());
    }
}

Catalogue::Letter readLetter(const Json& json)
{
    Catalogue::Letter letter;
    letter.recipient = json["userId"].int64Or();
    letter.diamonds = std::max(0, json["diamonds"].intOr());
    letter.mail.set_id(json["id"].int64Or());
    letter.mail.set_type(json["type"].intOr());
    letter.mail.set_title(json["title"].stringOr());
    letter.mail.set_content(json["content"].stringOr());
    readItems(json, letter.mail);
    return letter;
}

proto::Activity readActivity(const Json& json)
{
    proto::Activity activity;
    activity.set_id(json["id"].int64Or());
    activity.set_type(json["type"].intOr());
    activity.set_title(json["title"].stringOr());
    activity.set_content(json["content"].stringOr());
    activity.set_iconurl(json["iconUrl"].stringOr());
    activity.set_picurl(json["picUrl"].stringOr());
    activity.set_days(json["days"].intOr());
    if (const auto chargeId = json["chargeId"].asInt64())
        activity.set_chargeid(*chargeId);
    return activity;
}

proto::ChargePoint readChargePoint(const Json& json)
{
    proto::ChargePoint point;
    point.set_id(json["id"].intOr());
    point.set_price(std::max(0, json["price"].intOr()));
    point.set_desc(json["name"].stringOr());
    readItems(json, point);
    return point;
}

Catalogue readCatalogue(const Json& json)
{
    Catalogue catalogue;
    if (const auto payType = json["payType"].asInt())
        catalogue.config.set_paytype(*payType);
    if (const auto period = json["lotteryPeriod"].asString())
        catalogue.config.set_acttime(*period);
    for (const Json& code : json["exchangeCodes"].items()) {
        if (code.isString())
            catalogue.exchangeCodes.insert(code.stringOr());
    }
    for (const Json& entry : json["mail"].items())
        catalogue.letters.push_back(readLetter(entry));
    for (const Json& entry : json["activities"].items())
        catalogue.activities.push_back(readActivity(entry));
    for (const Json& entry : json["chargePoints"].items())
        catalogue.chargePoints.push_back(readChargePoint(entry));
    return catalogue;
}

} // namespace

std::optional<std::string> readFile(const std::filesystem::path& path)
{
    std::error_code ignored;
    if (!is_regular_file(path, ignored))
        return std::nullopt;
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void CatalogueFile::createWhenAbsent() const
{
    std::error_code ignored;
    if (exists(m_directory / FILE_NAME, ignored))
        return;
    create_directory(m_directory / PICTURES, ignored);
    for (const ExampleFile& file : exampleFiles()) {
        const auto path = (file.name == FILE_NAME ? m_directory : m_directory / PICTURES) / file.name;
        if (!exists(path, ignored) && !(std::ofstream(path, std::ios::binary) << file.bytes << std::flush))
            engine::log::warning(LOG_TAG, "cannot write {}", path.string());
    }
}

const Catalogue& CatalogueFile::read()
{
    std::string text = readFile(m_directory / FILE_NAME).value_or("");
    if (text == m_text)
        return m_catalogue;
    m_text = std::move(text);

    std::string error = "not an object";
    const std::optional<Json> json = Json::parse(m_text, &error);
    if (json && json->isObject())
        m_catalogue = readCatalogue(*json);
    else
        engine::log::error(LOG_TAG, "{} is ignored: {}", FILE_NAME, error);
    return m_catalogue;
}

std::optional<std::string> CatalogueFile::readPicture(std::string_view name) const
{
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.'; };
    if (name.starts_with('.') || !std::all_of(name.begin(), name.end(), isPlain))
        return std::nullopt;
    return readFile(m_directory / PICTURES / name);
}

} // namespace server
