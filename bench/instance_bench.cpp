// The instance socket under a flood: how long a toggle takes from the client's connect to
// the command reaching the main loop, with N idle clients of the same user holding
// connections open (0 and 1,000), and how many threads the process runs meanwhile.
#include "instance/server.h"
#include "support/proc_status.h"
#include "support/raw_client.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<int> postedCount{0};

void countPost(int) {
    postedCount.fetch_add(1);
}

int threadCount() {
    return static_cast<int>(procStatusValue("Threads"));
}

// One serving instance in a private runtime directory for the whole run.
struct Server {
    std::string dir;
    instance::Listener listener;
    std::thread thread;

    Server() {
        char tmpl[] = "/tmp/zv-bench-XXXXXX";
        dir = ::mkdtemp(tmpl);
        ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
        rlimit lim{};
        ::getrlimit(RLIMIT_NOFILE, &lim);
        lim.rlim_cur = lim.rlim_max; // 1,000 clients on both ends of their connections
        ::setrlimit(RLIMIT_NOFILE, &lim);
        auto l = instance::listen();
        if (l.err) {
            std::fprintf(stderr, "listen: %s\n", l.err.text().c_str());
            std::exit(1);
        }
        listener = std::move(l.value);
        thread = std::thread([this] { instance::serve(listener, countPost); });
    }
    ~Server() {
        listener.close();
        thread.join();
        ::rmdir(dir.c_str());
    }
};

Server &server() {
    static Server s;
    return s;
}

void BM_ToggleWithIdleClients(benchmark::State &state) {
    const std::string path = server().listener.path();
    const int idle = static_cast<int>(state.range(0));
    std::vector<int> clients;
    Clock::time_point connectedAt;
    int peakThreads = threadCount();
    // The server closes a silent client 2 s after accepting it; the idle ones are renewed
    // before that so that all of them stay connected while toggles are timed.
    auto renew = [&] {
        for (int fd : clients)
            ::close(fd);
        clients.clear();
        for (int i = 0; i < idle; ++i) {
            int fd = connectRaw(path);
            if (fd >= 0) clients.push_back(fd);
        }
        connectedAt = Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(200)); // let the server accept them
        peakThreads = std::max(peakThreads, threadCount());
    };
    renew();
    for (auto _ : state) {
        if (Clock::now() - connectedAt > std::chrono::milliseconds(1200)) {
            state.PauseTiming();
            renew();
            state.ResumeTiming();
        }
        const int before = postedCount.load();
        if (Error e = instance::sendCmd("toggle")) {
            state.SkipWithError(e.text().c_str());
            break;
        }
        while (postedCount.load() == before)
            std::this_thread::yield();
    }
    state.counters["idle_clients"] = static_cast<double>(clients.size());
    state.counters["peak_threads"] = peakThreads;
    for (int fd : clients)
        ::close(fd);
}
BENCHMARK(BM_ToggleWithIdleClients)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
