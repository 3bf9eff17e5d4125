#pragma once

#include "relay/protocol/bytes.h"
#include "relay/protocol/notices.h"
#include "relay/protocol/requests.h"

// Messages to bytes and back. Both directions apply the same bounds and throw ProtocolError, so
// whatever encodes also decodes. Numbers that are not finite are refused.
namespace relay {

Bytes Encode(const Request& request);
Bytes Encode(const Notice& notice);

Request DecodeRequest(ByteView bytes);
Notice DecodeNotice(ByteView bytes);

size_t EncodedSize(const Value& value);

// Throws ProtocolError when one of the values is too large for a property.
void CheckPropertySizes(const Properties& properties);
// Throws ProtocolError when one player may not hold that much.
void CheckPlayerProperties(const Properties& properties);
// Throws ProtocolError when a room made with `options`, which holds `properties`, may not take
// `changes`. `undeclared` counts the keys that it holds that are neither lobby nor master keys;
// gives that count after the changes. Only the changed values are looked at, so that a change
// costs what it changes, however full the room.
size_t CheckRoomChanges(const Properties& properties, size_t undeclared, const Properties& changes,
                        const RoomOptions& options);
// Throws ProtocolError when a room cannot be created with these.
void CheckRoomOptions(const RoomOptions& options);

}  // namespace relay
