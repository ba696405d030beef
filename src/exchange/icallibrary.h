// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <libical/ical.h>

#include <memory>

class QDateTime;

// libical is opened on the first iCalendar written or read, not at every
// start: the functions the program calls are looked up once into a table.
#define KV_ICAL_FUNCTIONS(X)                                                                       \
    X(icalcomponent_add_component)                                                                 \
    X(icalcomponent_add_property)                                                                  \
    X(icalcomponent_as_ical_string_r)                                                              \
    X(icalcomponent_free)                                                                          \
    X(icalcomponent_get_first_component)                                                           \
    X(icalcomponent_get_first_property)                                                            \
    X(icalcomponent_get_uid)                                                                       \
    X(icalcomponent_isa)                                                                           \
    X(icalcomponent_new)                                                                           \
    X(icaldurationtype_as_int)                                                                     \
    X(icaldurationtype_from_int)                                                                   \
    X(icalmemory_free_buffer)                                                                      \
    X(icalparameter_new_value)                                                                     \
    X(icalparser_parse_string)                                                                     \
    X(icalproperty_add_parameter)                                                                  \
    X(icalproperty_get_description)                                                                \
    X(icalproperty_get_dtstart)                                                                    \
    X(icalproperty_get_summary)                                                                    \
    X(icalproperty_get_trigger)                                                                    \
    X(icalproperty_new_action)                                                                     \
    X(icalproperty_new_calscale)                                                                   \
    X(icalproperty_new_description)                                                                \
    X(icalproperty_new_dtend)                                                                      \
    X(icalproperty_new_dtstamp)                                                                    \
    X(icalproperty_new_dtstart)                                                                    \
    X(icalproperty_new_prodid)                                                                     \
    X(icalproperty_new_summary)                                                                    \
    X(icalproperty_new_transp)                                                                     \
    X(icalproperty_new_trigger)                                                                    \
    X(icalproperty_new_uid)                                                                        \
    X(icalproperty_new_version)                                                                    \
    X(icalproperty_new_x)                                                                          \
    X(icalproperty_set_x_name)                                                                     \
    X(icaltime_is_null_time)                                                                       \
    X(icaltime_null_date)                                                                          \
    X(icaltime_null_time)                                                                          \
    X(icaltimezone_get_utc_timezone)

namespace kv {

struct IcalLibrary {
#define KV_ICAL_POINTER(name) decltype(&::name) name = nullptr;
    KV_ICAL_FUNCTIONS(KV_ICAL_POINTER)
#undef KV_ICAL_POINTER
};

// The table, libical opened on the first call. The package depends on
// libical, so a library that cannot be opened ends the process with the
// reason rather than letting an empty calendar pass for a written one.
const IcalLibrary& ical();

// A component that frees itself and all it holds.
struct IcalComponentFree {
    void operator()(icalcomponent* c) const { ical().icalcomponent_free(c); }
};
using IcalComponent = std::unique_ptr<icalcomponent, IcalComponentFree>;

// A moment as a UTC DATE-TIME, to the second.
icaltimetype icalUtcTime(const QDateTime& moment);

} // namespace kv
