// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A connection to the X display that hears of every new top-level window
// and of every drawing into one, through the X Damage extension.

#include <cstdio>
#include <cstdlib>

#include <xcb/damage.h>
#include <xcb/xcb.h>

struct DamageWatch {
    xcb_connection_t* c = nullptr;
    uint8_t damage_notify = 0;  // the event type of a drawing

    // False, having said why on standard error, where the display cannot be had.
    bool open(const char* who)
    {
        c = xcb_connect(nullptr, nullptr);
        if (int error = xcb_connection_has_error(c)) {
            std::fprintf(stderr, "%s: cannot connect to the display (%d)\n", who, error);
            return false;
        }
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
        if (!damage || !damage->present) {
            std::fprintf(stderr, "%s: the display has no Damage extension\n", who);
            return false;
        }
        damage_notify = static_cast<uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
        std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
        return true;
    }

    // Watches a new window from its creation, before it can draw.
    void watch(const xcb_create_notify_event_t* created)
    {
        xcb_damage_create(c, xcb_generate_id(c), created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(c);
    }

    ~DamageWatch()
    {
        if (c)
            xcb_disconnect(c);
    }
};
