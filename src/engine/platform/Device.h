// Local stand-ins for the device services the game asks for: opening a web
// address, network reachability, a ping, and the system's network settings.
// Nothing here touches the real network or starts another program; each call
// logs what a phone would do and records it so tests can check it.
#pragma once

#include <functional>
#include <string>

namespace eng {

class Device {
public:
    using PingCallback = std::function<void(bool ok, int ms)>;

    // Logs "open url: <url>" and remembers it. Never handed to a shell.
    static void openURL(const std::string& url);
    static const std::string& lastURL();
    static int openURLCount();

    // Whether the device reports a network connection. Default true.
    static bool isReachable();
    static void setReachable(bool reachable);

    // Answers from the reachability setting, without any real network: when
    // reachable, callback(true, pingMs()); otherwise callback(false, -1).
    // The callback runs before ping() returns.
    static void ping(const std::string& host, const PingCallback& callback);
    // The round trip reported by a successful ping. Default 40 ms.
    static void setPingMs(int ms);
    static int pingMs();

    // Logs that the network settings screen would open, and counts it.
    static void openNetworkSettings();
    static int networkSettingsOpenCount();

    // Back to the defaults: reachable, 40 ms pings, nothing opened.
    static void reset();
};

}  // namespace eng
