/*
 * Passes texts from the caller to a worker thread through a queue guarded by a mutex. Say starts
 * the worker at the first text that is not empty, queues and wakes it; the worker takes all that
 * waits, asks the session bus whether a screen reader is on, and speaks or drops the batch. The
 * destructor sets the stop flag and joins, so texts still queued then go unsaid.
 */
#include "DesktopSpeech.h"

#include <gio/gio.h>
#include <libspeechd.h>

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

namespace console {

namespace {

// The session bus where the user's session has one; never one started for
// us (GIO would launch a bus of its own for an X display without one).
GDBusConnection* SessionBus() {
    std::string address;
    if (const char* given = std::getenv("DBUS_SESSION_BUS_ADDRESS"); given && *given) {
        address = given;
    } else if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::string socket = std::string(runtime) + "/bus";
        if (!g_file_test(socket.c_str(), G_FILE_TEST_EXISTS)) return nullptr;
        address = "unix:path=" + socket;
    } else {
        return nullptr;
    }
    return g_dbus_connection_new_for_address_sync(
        address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
}

// What Orca and other screen readers set while they run.
bool ScreenReaderOn(GDBusConnection* bus) {
    if (!bus) return false;
    // Waits at most 1000 ms for the reply and does not have the bus start the service; no reply
    // counts as no screen reader.
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get",
        g_variant_new("(ss)", "org.a11y.Status", "ScreenReaderEnabled"), G_VARIANT_TYPE("(v)"),
        G_DBUS_CALL_FLAGS_NO_AUTO_START, 1000, nullptr, nullptr);
    if (!reply) return false;
    GVariant* value = nullptr;
    g_variant_get(reply, "(v)", &value);
    const bool on =
        g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN) && g_variant_get_boolean(value);
    g_variant_unref(value);
    g_variant_unref(reply);
    return on;
}

}  // namespace

struct DesktopSpeech::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::string> queued;
    bool stopping = false;
    // Must stay the last member: the thread runs at once and uses the mutex, condition and queue,
    // which are constructed in order of declaration.
    std::thread thread{[this] { Run(); }};

    void Run() {
        GDBusConnection* bus = SessionBus();
        SPDConnection* speech = nullptr;
        for (;;) {
            std::deque<std::string> taken;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !queued.empty(); });
                if (stopping) break;
                // Empties the queue in one step, so the lock is free during the slow calls below
                // and Say can go on queueing.
                taken.swap(queued);
            }
            if (!ScreenReaderOn(bus)) continue;
            // The screen reader's own speech service: none is started for us.
            if (!speech)
                speech =
                    spd_open2("tamatsuki", "main", nullptr, SPD_MODE_SINGLE, nullptr, 0, nullptr);
            if (!speech) continue;
            spd_set_language(speech, "ja");
            for (const std::string& text : taken)
                if (spd_say(speech, SPD_TEXT, text.c_str()) < 0) {
                    // The text that failed and the rest of this batch are dropped; a later batch
                    // opens a new connection.
                    spd_close(speech);  // tried again with the next words
                    speech = nullptr;
                    break;
                }
        }
        if (speech) spd_close(speech);
        if (bus) g_object_unref(bus);
    }
};

DesktopSpeech::DesktopSpeech() = default;

DesktopSpeech::~DesktopSpeech() {
    if (!worker_) return;
    {
        std::lock_guard lock(worker_->mutex);
        worker_->stopping = true;
    }
    worker_->wake.notify_one();
    // Waits for a service call in progress to return; the worker must not be destroyed while its
    // thread still uses the members.
    worker_->thread.join();
}

void DesktopSpeech::Say(const std::string& text) {
    if (text.empty()) return;
    if (!worker_) worker_ = std::make_unique<Worker>();
    {
        std::lock_guard lock(worker_->mutex);
        worker_->queued.push_back(text);
    }
    worker_->wake.notify_one();
}

}  // namespace console
