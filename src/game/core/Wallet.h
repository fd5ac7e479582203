// The studio cash: the one owner of the saved "myWalletPoints". Everything that pays or
// charges cash goes through here, and every view of the amount (the cash box, a shop row's
// price state) listens for changes instead of being refreshed by hand.
//
// The amount is a whole number from 0 to 2147483647. Adding saturates at the top, a
// charge larger than the cash fails and changes nothing, and a saved value outside the
// range (a damaged save) reads as the nearest end of it.
#pragma once

#include <functional>
#include <vector>

namespace game {

class Wallet {
public:
    using Listener = std::function<void(int cash)>;

    static constexpr int kMax = 2147483647;

    // The cash as saved.
    static int cash();
    // Adds `amount` (a negative amount takes cash away, never below 0); returns the new
    // cash. Listeners hear of it when the amount changed.
    static int add(int amount);
    // Takes `price` when the cash covers it; false (and nothing changes) when it does not
    // or the price is negative.
    static bool spend(int price);
    static bool canAfford(int price) { return price >= 0 && cash() >= price; }

    // Listeners are called with the new cash after every change. The returned id removes
    // the listener again; a listener must be removed before whatever it captures dies.
    static int listen(Listener listener);
    static void unlisten(int id);

private:
    static void set(int value);
    struct Entry {
        int id;
        Listener fn;
    };
    static std::vector<Entry>& listeners();
};

}  // namespace game
