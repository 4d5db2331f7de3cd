// The wire as the protocol's field tables give it, held against the generated classes in both directions.
// WireBytes.txt was written from the tables, so a field number, a type or a name that drifts in a schema
// fails here even though client and server would still agree with each other.

#include "protocol/Messages.h"
#include "protocol/cipher/Checksum.h"

#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::MessageFactory;

// One message in two forms that must agree: protobuf text format, and the encoded bytes.
struct Sample
{
    std::string text;
    std::string bytes;
};

// Expects two digits and one separator for each byte, hence the step of 3: "b8 01 01" is read at
// 0, 3 and 6 and gives three bytes. A lone last digit is ignored, and a pair that does not start
// with a hex digit makes stoi throw.
std::string fromHex(std::string_view hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 3)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

/// By the message's full name.
std::map<std::string, Sample> readSamples()
{
    std::map<std::string, Sample> samples;
    std::ifstream file(WIRE_BYTES);
    // Points at the sample being filled. It stays valid as more are added, because a std::map does
    // not move its elements.
    Sample* sample = nullptr;
    // A "message " line starts a sample, and each line with " | " adds a piece of text and its
    // bytes to it. Thus "iswx: true | b8 01 01" adds one field and three bytes. Lines of neither
    // kind are skipped, as are pieces before the first message. The last bar is the one that
    // splits, so the text itself may contain one.
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("message ")) {
            sample = &samples[line.substr(line.find(' ') + 1)];
        } else if (const std::size_t bar = line.rfind(" | "); sample && bar != std::string::npos) {
            // The newline keeps this piece of text apart from the next one.
            sample->text += line.substr(0, bar) + "\n";
            sample->bytes += fromHex(line.substr(bar + 3) + " ");
        }
    }
    return samples;
}

// The file is read on the first call only, and the tests share the result. If it cannot be opened
// the map is empty, which the first test reports as a missing sample.
const std::map<std::string, Sample>& samples()
{
    static const std::map<std::string, Sample> read = readSamples();
    return read;
}

// Finds a generated class by its full name at run time, so the tests need no list of types. The
// factory keeps the prototype; New makes a separate message, which the caller owns. An unknown
// name gives null.
std::unique_ptr<Message> newMessage(const std::string& name)
{
    const Descriptor* type = DescriptorPool::generated_pool()->FindMessageTypeByName(name);
    if (!type)
        return nullptr;
    return std::unique_ptr<Message>(MessageFactory::generated_factory()->GetPrototype(type)->New());
}

// HasField may not be called on a repeated field, so such a field counts as set when it has at
// least one element.
bool isSet(const Message& message, const FieldDescriptor& field)
{
    const auto* reflection = message.GetReflection();
    return field.is_repeated() ? reflection->FieldSize(message, &field) > 0
                               : reflection->HasField(message, &field);
}

// Compares in both directions: each top-level message of the schemas needs a sample, and the equal
// counts at the end rule out samples left over from a message that was renamed or removed. A new
// field fails here until its sample sets it.
TEST(WireBytes, EveryMessageOfTheThreeSchemasIsThereWithEveryFieldSet)
{
    std::size_t messageCount = 0;
    for (const char* schema : {"general.proto", "tobrel.proto", "uploadData.proto"}) {
        const auto* file = DescriptorPool::generated_pool()->FindFileByName(schema);
        ASSERT_NE(file, nullptr) << schema;
        for (int i = 0; i < file->message_type_count(); ++i, ++messageCount) {
            const Descriptor& type = *file->message_type(i);
            const auto sample = samples().find(type.full_name());
            ASSERT_NE(sample, samples().end()) << type.full_name();
            const auto message = newMessage(type.full_name());
            // The text parser refuses names that the schema does not have, so a renamed field is
            // caught here, before any bytes are compared.
            ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(sample->second.text, message.get()))
                << type.full_name();
            for (int f = 0; f < type.field_count(); ++f)
                EXPECT_TRUE(isSet(*message, *type.field(f)))
                    << type.full_name() << "." << type.field(f)->name();
        }
    }
    EXPECT_EQ(messageCount, samples().size()) << "a sample names a message that no schema has";
}

TEST(WireBytes, EncodingGivesTheBytesAndDecodingGivesTheValues)
{
    for (const auto& [name, sample] : samples()) {
        const auto expected = newMessage(name);
        // Must come before the parse, which would otherwise go through a null pointer for a name
        // that no schema has.
        ASSERT_NE(expected, nullptr) << name;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(sample.text, expected.get())) << name;
        // Compared byte for byte, so the lines of a sample must stand in the order in which the
        // generated class writes its fields. Hex keeps a failure readable.
        EXPECT_EQ(proto::toHex(expected->SerializeAsString()), proto::toHex(sample.bytes)) << name;

        // Decoding starts from the sample's bytes and not from the encoder's output, so a mistake
        // made alike in both directions cannot cancel out.
        const auto decoded = newMessage(name);
        EXPECT_TRUE(proto::parse(*decoded, sample.bytes)) << name;
        std::string differences;
        google::protobuf::util::MessageDifferencer differencer;
        // Has to be set before Compare, which fills the string with the fields that differ.
        differencer.ReportDifferencesToString(&differences);
        EXPECT_TRUE(differencer.Compare(*expected, *decoded)) << name << ": " << differences;
    }
}

// Whole maps are compared, so a value that is added, removed, renamed or renumbered fails, and a
// deliberate change to the schema has to be repeated here.
TEST(WireBytes, EnumerationsKeepTheirNumbers)
{
    const std::map<std::string, int> actions = {
        {"UNKNOW", 0},         {"REGISTER", 1},  {"LOGIN", 2},        {"CHARGE_POINT", 3},
        {"CHARGE_ASY", 4},     {"ORDER_SYN", 5}, {"BUY", 6},          {"MAIL_BOX", 7},
        {"MAIL_GET", 8},       {"ACTIVITY", 9},  {"ROLE_2_FILE", 10}, {"BIND_USER", 11},
        {"SEND_SMS_CODE", 12}, {"CHECK_IN", 13}, {"RANKING_SYN", 14}, {"RANKING_LIST", 15},
        {"EXCHANGE_CODE", 16}};
    const std::map<std::string, int> statuses = {{"SUCCESS", 0},
                                                 {"ORDER_IN_PROCESS", 1},
                                                 {"DIAMON_NOT_ENOUGH", 2},
                                                 {"BIND_REPEATED", 3},
                                                 {"AUTH_CODE_TOO_OFTEN", 4},
                                                 {"AUTH_CODE_NO_CHANCE", 5},
                                                 {"AUTH_CODE_TIMEOUT", 6},
                                                 {"AUTH_CODE_INVLIAD", 7},
                                                 {"ERROR_TELEPHONE", 8},
                                                 {"LONGIN_NO_USER", 9},
                                                 {"WX_AUTH_FAILED", 10},
                                                 {"CHECKSUM_FAILED", 11},
                                                 {"CHECK_IN_REPEATED", 12},
                                                 {"FREE_DRAW_REPEATED", 13},
                                                 {"ORDER_FAILED", 14},
                                                 {"INVALID_TOKEN", 15},
                                                 {"INVALID_EXCHANGE_CODE", 17},
                                                 {"ERROR_SERVER_BUSY", 500},
                                                 {"ERROR_PARAM", 501}};
    for (const auto& [type, values] :
         {std::pair{proto::Action_descriptor(), actions}, std::pair{proto::Status_descriptor(), statuses}}) {
        std::map<std::string, int> found;
        // value(i) goes by position in the declaration, not by number. The two differ for
        // statuses, where 17 follows 15 and 500 follows 17.
        for (int i = 0; i < type->value_count(); ++i)
            found[type->value(i)->name()] = type->value(i)->number();
        EXPECT_EQ(found, values) << type->name();
    }
}

} // namespace
