#pragma once

// The protocol's names without its large generated headers, which "protocol/Messages.h" brings in.

namespace google::protobuf {
class MessageLite;
} // namespace google::protobuf

namespace com::vk::communication::proto {
enum Action : int;
enum Status : int;
class HeaderRequestProto;
class HeaderResponseProto;
} // namespace com::vk::communication::proto

namespace com::vk::communication::proto::tobrel {
class Activity;
class BaseUserInfo;
class BindResponseProto;
class ChargePoint;
class GameConfig;
class Mail;
} // namespace com::vk::communication::proto::tobrel

namespace com::upload::tobrel {
class UploadDataInfo;
} // namespace com::upload::tobrel

/// The three schema packages under one short name.
namespace proto {
using namespace com::vk::communication::proto;
using namespace com::vk::communication::proto::tobrel;
using namespace com::upload::tobrel;
using Message = google::protobuf::MessageLite;
} // namespace proto
