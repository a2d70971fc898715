#pragma once

#include "CSessionGuid.h"
#include "CStr.h"
#include "NetworkRecords.h"

#include <QByteArray>

#include <cstdint>

// The payloads of the transport's own frames, and of the system messages
// that a session delivers with sender 0. A name is at most
// MAX_PLAYER_NAME bytes of 8-bit text without NUL; a longer one or one
// holding a NUL fails to decode.

// FRAME_JOIN.
struct CJoinRequest {
    CSessionGuid application;
    CSessionGuid instance;
    CStr name;
};
QByteArray EncodeJoinRequest(const CJoinRequest& request);
bool DecodeJoinRequest(const QByteArray& payload, CJoinRequest& request);

// FRAME_SESSION: what a query learns of the session.
struct CSessionAnswer {
    CSessionGuid instance;
    CStr name;
};
QByteArray EncodeSessionAnswer(const CSessionAnswer& answer);
bool DecodeSessionAnswer(const QByteArray& payload, CSessionAnswer& answer);

// The system messages: a player joined (to the host and the callers that
// joined before it) or left (to the rest), the connection to the session
// was lost (on a caller), this computer became the host (never sent: no
// host migration).
enum ESystemMessage : std::uint32_t {
    SYSTEM_CREATE_PLAYER = 0x0003,
    SYSTEM_DESTROY_PLAYER = 0x0005,
    SYSTEM_SESSION_LOST = 0x0031,
    SYSTEM_BECAME_HOST = 0x0101,
};
struct CSystemMessage {
    std::uint32_t type = 0;
    std::uint32_t playerId = 0; // 0 when the message names no player
    CStr name;                  // the player's name, "" when none
};
// Type and player id as 32-bit words in network byte order, then the name.
QByteArray EncodeSystemMessage(const CSystemMessage& message);
bool DecodeSystemMessage(const char* data, int length, CSystemMessage& message);
