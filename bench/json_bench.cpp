// Reading replies: a small one as most are, large ones of many keys or many objects, up to the most values that one
// may hold, and the refusal of one of more values within the network's limit.

#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "desktop/network/network.h"
#include "host/value/json.h"

namespace kovira {
namespace {

constexpr const char* SMALL_REPLY =
    R"({"ec":0,"errcode":0,"em":"","data":{"list":[{"userid":"1001","userinfo":{"name":"小明","avatar":)"
    R"("http://img.example/a.png","online":true,"level":3}},{"userid":"1002","userinfo":{"name":"小红",)"
    R"("avatar":"http://img.example/b.png","online":false,"level":7}}],"hasMore":false,"total":2}})";

constexpr int MOST_VALUES = static_cast<int>(MAX_JSON_VALUES);

/// How many entries a reply's data holds: its keys, or its list's rows.
int entriesOf(const Map& reply) {
    const Map data = reply.map("data");
    return data.has("list") ? data.array("list").size() : data.size();
}

/// `data` holds that many keys, of 13 bytes each.
std::string manyKeys(int count) {
    std::string reply = R"({"ec":0,"errcode":0,"data":{)";
    for (int key = 0; key < count; ++key) {
        std::string name = std::to_string(key);
        name.insert(0, 7 - name.size(), '0');
        reply += (key ? ",\"k" : "\"k") + name + "\":0";
    }
    return reply + "}}";
}

/// `data.list` holds that many maps of one number.
std::string manyObjects(int count) {
    std::string reply = R"({"ec":0,"data":{"list":[)";
    for (int row = 0; row < count; ++row) {
        reply += (row ? R"(,{"a":)" : R"({"a":)") + std::to_string(row) + "}";
    }
    return reply + "]}}";
}

std::string smallReply() {
    return SMALL_REPLY;
}

std::string fiftyThousandKeys() {
    return manyKeys(50'000);
}

std::string fiftyThousandObjects() {
    return manyObjects(50'000);
}

/// As many keys or objects as a reply may hold: the reply, its code, its data and its list are values too.
std::string mostKeys() {
    return manyKeys(MOST_VALUES - 4);
}

std::string mostObjects() {
    return manyObjects((MOST_VALUES - 4) / 2);
}

/// As many rows of one value as fit the network's limit.
std::string zerosAtTheLimit() {
    std::string reply = R"({"ec":0,"data":{"list":[0)";
    while (reply.size() + 5 <= desktop::Network::MAX_REPLY_BYTES) {
        reply += ",0";
    }
    return reply + "]}}";
}

/// Made when the case runs, so that the others do not wait for its text. A reply that does not read whole would time
/// the refusal in place of the reading, so the case then refuses to report.
void parse(benchmark::State& state, std::string (*make)(), int entries) {
    const std::string reply = make();
    if (reply.size() > desktop::Network::MAX_REPLY_BYTES) return state.SkipWithError("over the network's limit");
    const std::optional<Map> read = parseMap(reply);
    if (!read || entriesOf(*read) != entries) return state.SkipWithError("the reply does not read whole");
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseMap(reply));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * reply.size()));
}

/// A reply of too many values, which must be refused.
void refuse(benchmark::State& state, std::string (*make)()) {
    const std::string reply = make();
    if (reply.size() > desktop::Network::MAX_REPLY_BYTES) return state.SkipWithError("over the network's limit");
    if (parseMap(reply)) return state.SkipWithError("the reply reads");
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseMap(reply));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * reply.size()));
}

BENCHMARK_CAPTURE(parse, small, smallReply, 2)->Name("ParseReply/small")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(parse, keys, fiftyThousandKeys, 50'000)->Name("ParseReply/50000_keys")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parse, objects, fiftyThousandObjects, 50'000)
    ->Name("ParseReply/50000_objects")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parse, mostKeys, mostKeys, MOST_VALUES - 4)
    ->Name("ParseReply/most_keys")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parse, mostObjects, mostObjects, (MOST_VALUES - 4) / 2)
    ->Name("ParseReply/most_objects")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refuse, limitZeros, zerosAtTheLimit)
    ->Name("ParseReply/8MiB_zeros_refused")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kovira
