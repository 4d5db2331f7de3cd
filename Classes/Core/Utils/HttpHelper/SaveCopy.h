#pragma once

#include "protocol/Forward.h"

/// The player's progress as the message that the server keeps: the record's figures and every row of the
/// six tables.
namespace ZQ_Game::SaveCopy {

/// False when the database cannot be read, since a copy with rows missing would replace a good one.
bool take(proto::UploadDataInfo& copy);

bool fitsRecord(const proto::UploadDataInfo& copy);

/// Replaces the progress and writes the record. False, with nothing changed, when any of it fails.
bool restore(const proto::UploadDataInfo& copy);

} // namespace ZQ_Game::SaveCopy
