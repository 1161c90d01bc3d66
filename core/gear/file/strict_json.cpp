#include "core/gear/file/strict_json.h"

#include <iterator>
#include <optional>
#include <utility>
#include <vector>

// nlohmann-json 3.11 keeps the nesting of the text it parses on a stack of its
// own on the heap, and its destructor takes a value apart the same way, so a
// deeply nested text is read and freed without deep recursion. Copying a
// value, comparing two and dump() do recurse once per level, so a text deeper
// than the limit is refused while it is parsed, before such a value exists.

namespace velra::gear {

namespace {

using Json = nlohmann::json;

// Hands nlohmann's lexer the input one byte at a time and counts the bytes
// taken, since the SAX interface tells a handler what was read but not where.
// The lexer reads nothing past a '[', a '{' or a string's closing quote
// before the handler hears of that token, so at start_array, start_object and
// key the last byte taken is that very '[', '{' or quote.
class CountingReader {
  public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingReader(const char* at, std::size_t* taken) : at_(at), taken_(taken) {}

    reference operator*() const { return *at_; }
    CountingReader& operator++() {
        ++at_;
        ++*taken_;
        return *this;
    }
    friend bool operator==(const CountingReader& a, const CountingReader& b) {
        return a.at_ == b.at_;
    }

  private:
    const char* at_;
    std::size_t* taken_;  // unused in the end position, which is never advanced
};

// The opening quote of the string token whose closing quote is at `closing`.
// Inside the token every quote is escaped, so a backslash comes right before
// it; before the opening quote comes a '{', a ',' or white space.
std::size_t OpeningQuote(std::string_view bytes, std::size_t closing) {
    std::size_t quote = bytes.rfind('"', closing - 1);
    while (bytes[quote - 1] == '\\') quote = bytes.rfind('"', quote - 1);
    return quote;
}

// Builds the value as nlohmann's own DOM parser does, but stops at the first
// container deeper than the limit and at the first key that its object
// already has.
class StrictBuilder final : public Json::json_sax_t {
  public:
    StrictBuilder(std::string_view bytes, const std::size_t& taken, std::size_t maxDepth)
        : bytes_(bytes), taken_(taken), maxDepth_(maxDepth) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override {
        return Add(value);
    }
    bool string(string_t& value) override { return Add(std::move(value)); }
    // Only the binary formats call this; a JSON text never does.
    bool binary(binary_t& value) override { return Add(std::move(value)); }

    bool start_object(std::size_t /*unknown*/) override { return Open(Json::value_t::object); }
    bool start_array(std::size_t /*unknown*/) override { return Open(Json::value_t::array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        auto& object = open_.back()->get_ref<Json::object_t&>();
        // try_emplace leaves the name as it was when the object already has it.
        const auto [member, added] = object.try_emplace(std::move(name));
        if (!added) {
            problem_ =
                JsonProblem{JsonProblemKind::DuplicateKey, OpeningQuote(bytes_, taken_ - 1), name};
            return false;
        }
        member_ = &member->second;
        return true;
    }

    // nlohmann counts the bytes it has read, the one it stopped at included.
    bool parse_error(std::size_t position, const std::string& /*token*/,
                     const Json::exception& /*error*/) override {
        problem_ = JsonProblem{JsonProblemKind::NotJson, position - 1, {}};
        return false;
    }

    Json& Value() { return root_; }
    const std::optional<JsonProblem>& Problem() const { return problem_; }

  private:
    // Puts a new value where the text has reached: the root, the end of the
    // open array, or the member whose key was just read.
    template <typename Value>
    Json* Place(Value&& value) {
        if (open_.empty()) {
            root_ = Json(std::forward<Value>(value));
            return &root_;
        }
        if (open_.back()->is_array()) {
            auto& array = open_.back()->get_ref<Json::array_t&>();
            array.emplace_back(std::forward<Value>(value));
            return &array.back();
        }
        *member_ = Json(std::forward<Value>(value));
        return member_;
    }

    template <typename Value>
    bool Add(Value&& value) {
        Place(std::forward<Value>(value));
        return true;
    }

    bool Open(Json::value_t type) {
        if (open_.size() == maxDepth_) {
            problem_ = JsonProblem{JsonProblemKind::TooDeep, taken_ - 1, {}};
            return false;
        }
        open_.push_back(Place(type));
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    std::string_view bytes_;
    const std::size_t& taken_;
    std::size_t maxDepth_;
    Json root_;
    // The arrays and objects not yet closed, outermost first. A pointer stays
    // valid while its container is open: only the innermost one grows.
    std::vector<Json*> open_;
    Json* member_ = nullptr;
    std::optional<JsonProblem> problem_;
};

}  // namespace

StrictJsonResult ReadStrictJson(std::string_view bytes, const JsonLimits& limits) {
    if (bytes.size() > limits.maxBytes)
        return JsonProblem{JsonProblemKind::TooLarge, limits.maxBytes, {}};
    // nlohmann takes a zero byte between tokens for the end of the text, and
    // would quietly ignore whatever follows it.
    if (const auto zero = bytes.find('\0'); zero != std::string_view::npos)
        return JsonProblem{JsonProblemKind::NulByte, zero, {}};

    std::size_t taken = 0;
    StrictBuilder builder(bytes, taken, limits.maxDepth);
    const bool read =
        Json::sax_parse(CountingReader(bytes.data(), &taken),
                        CountingReader(bytes.data() + bytes.size(), nullptr), &builder);
    if (!read) return builder.Problem().value();
    return std::move(builder.Value());
}

}  // namespace velra::gear
