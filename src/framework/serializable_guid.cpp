/*
 * Creates a GUID, gives its canonical text, and reads or writes it as bare text or as a record.
 */
#include "framework/serializable_guid.h"

#include "engine/core/guid.h"
#include "engine/json/archive.h"

namespace hx {

SerializableGuid SerializableGuid::New() { return SerializableGuid(Guid::New()); }

std::string SerializableGuid::ToString() const { return Guid::Canonical(v).value_or(v); }

void SerializableGuid::Transfer(Archive& a) {
    if (a.Peek() == Archive::Kind::Text) {
        a.Value(v);
    } else {
        a.Record([&] { a("v", v); });
    }
    // A text that is no GUID also differs here and is a fault; an empty one is allowed.
    if (a.IsAuthored() && !v.empty() && Guid::Canonical(v) != v) a.Fault("expected a GUID in lower case, 8-4-4-4-12");
}

}  // namespace hx
