// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
// The instance socket's message parser on any bytes; a message it accepts,
// encoded again, decodes to the same request.
#include "fuzzsupport.h"
#include "main/singleinstance.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kvfuzz::quiet();
    const QByteArray message(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<kv::InstanceRequest> request = kv::decodeInstanceRequest(message);
    if (!request)
        return 0;
    kvfuzz::check(message.size() <= kv::MaxInstanceMessage, "size limit");
    const QByteArray encoded = kv::encodeInstanceRequest(*request);
    const std::optional<kv::InstanceRequest> again = kv::decodeInstanceRequest(encoded);
    kvfuzz::check(again && *again == *request, "request read back");
    return 0;
}
