#pragma once

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Whether the internet can be reached. Tests and headless runs see a fixed answer ("online"
// unless told otherwise) so that no result depends on the machine's network; a window run
// watches the desktop's network state on a thread of its own, so reading it costs a frame
// nothing.
class Reachability {
public:
    static NetworkReachability internetReachability();

    // A fixed answer from now on (stops watching).
    static void Force(bool online);
    // Reads the desktop's state once now, then about every second.
    static void Watch();
    static void StopWatching();

    // One reading of the desktop: some interface other than loopback is up and has an address.
    static bool DesktopHasNetwork();
};
