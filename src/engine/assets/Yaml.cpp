/*
 * Parses one YAML document into nodes by recursive descent over libfyaml's events. `next` advances
 * the parser and overwrites `source_`, `text_` and `quoted_`; `readValue`, `readList` and
 * `readMap` call it and one another, each consuming exactly the events of its own value. Whatever
 * a caller still needs must therefore be copied before the following `next`. Syntax errors and
 * unsupported constructs end the reading with an AssetError at the current line.
 */
#include <algorithm>
#include <mutex>
#include <set>

#include <libfyaml.h>

#include "engine/assets/Node.h"
#include "engine/scene/Text.h"

namespace engine {
namespace {

// Gives a file name the lifetime that `Source::file` requires. Elements of a `std::set` do not
// move when others are added, so the views stay valid, and a repeated name yields the same string.
// The lock allows parsing on several threads.
std::string_view intern(std::string_view fileName) {
    static std::mutex guard;
    static std::set<std::string, std::less<>> names;
    const std::scoped_lock lock(guard);
    return *names.emplace(fileName).first;
}

/// Builds nodes straight from the parser's events, which is several times faster than going through its tree.
class YamlReader {
public:
    YamlReader(std::string_view text, std::string_view fileName) : source_{intern(fileName), 1} {
        fy_diag_cfg diagnostics{};
        fy_diag_cfg_default(&diagnostics);
        diagnostics.fp = nullptr;
        diagnostics_.reset(fy_diag_create(&diagnostics));
        // Collected so that `failToParse` can put the error into the exception.
        fy_diag_set_collect_errors(diagnostics_.get(), true);
        const fy_parse_cfg settings{.flags = FYPCF_QUIET, .diag = diagnostics_.get()};
        parser_.reset(fy_parser_create(&settings));
        fy_parser_set_string(parser_.get(), text.data(), text.size());
    }

    Node readDocument() {
        next();  // the start of the stream
        // This is the start of the document, unless the file holds none.
        if (next() == FYET_STREAM_END) return Node::empty(source_);
        Node document = readValue(next());
        next();  // the end of the document
        if (next() != FYET_STREAM_END) throw AssetError(source_, "expected one document in the file");
        return document;
    }

private:
    /// Moves on by one event, keeping its line and, for a scalar, its text.
    fy_event_type next() {
        fy_event* event = fy_parser_parse(parser_.get());
        if (!event) failToParse();
        const fy_event_type type = event->type;
        // The parser counts lines from 0.
        if (const fy_mark* mark = fy_event_start_mark(event)) source_.line = mark->line + 1;
        if (type == FYET_SCALAR) {
            fy_token* token = event->scalar.value;
            std::size_t length = 0;
            const char* text = token ? fy_token_get_text(token, &length) : "";
            // Copied now, because the token's text goes away with the event below.
            text_.assign(text, length);
            // Any style but plain counts as quoted, block text included.
            quoted_ = token && fy_token_scalar_style(token) != FYSS_PLAIN;
        }
        fy_parser_event_free(parser_.get(), event);
        return type;
    }

    [[noreturn]] void failToParse() {
        void* cursor = nullptr;
        const fy_diag_error* error = fy_diag_errors_iterate(diagnostics_.get(), &cursor);
        // The parser stopped without an event, so `source_` still has the line of the last good
        // one; the error's own line is closer.
        if (error && error->line > 0) source_.line = error->line;
        throw AssetError(source_, error ? error->msg : "this is not YAML");
    }

    /// A map, a list or a missing value counts as written at `start`, since that is where its name stands.
    Node readValue(fy_event_type type, std::optional<Source> start = std::nullopt) {
        if (!start) start = source_;
        if (type == FYET_MAPPING_START) return readMap(*start);
        if (type == FYET_SEQUENCE_START) return readList(*start);
        // What remains at this point is an alias.
        if (type != FYET_SCALAR)
            throw AssetError(source_, "use `extends` or a variable in place of an alias");
        // Only plain text has a special meaning; a quoted "~", "null" or "" is an ordinary scalar.
        if (!quoted_ && text_ == "~") return Node::removal(source_);
        if (!quoted_ && (text_.empty() || text_ == "null")) return Node::empty(*start);
        return Node::scalar(text_, source_, quoted_);
    }

    Node readList(Source start) {
        std::vector<Node> items;
        // No start is passed on, so an item counts as written where it stands itself.
        for (auto type = next(); type != FYET_SEQUENCE_END; type = next()) items.push_back(readValue(type));
        return Node::list(std::move(items), start);
    }

    Node readMap(Source start) {
        std::vector<Node::Entry> entries;
        for (auto type = next(); type != FYET_MAPPING_END; type = next()) {
            // A key that is itself a map, a list or an alias is refused.
            if (type != FYET_SCALAR) throw AssetError(source_, "expected a name");
            std::string key = text_;
            if (std::ranges::find(entries, key, &Node::Entry::key) != entries.end()) {
                throw AssetError(source_, concat("\"", key, "\" is given twice"));
            }
            // Saved before `next()` moves on to the value, which may begin on a later line than
            // its key.
            const Source keySource = source_;
            entries.push_back({std::move(key), readValue(next(), keySource)});
        }
        return Node::map(std::move(entries), start);
    }

    // Declared before the parser that uses it, so that it is destroyed after it.
    std::unique_ptr<fy_diag, decltype(&fy_diag_destroy)> diagnostics_{nullptr, &fy_diag_destroy};
    std::unique_ptr<fy_parser, decltype(&fy_parser_destroy)> parser_{nullptr, &fy_parser_destroy};
    Source source_;
    std::string text_;
    bool quoted_ = false;
};

}  // namespace

// The nodes own their text and the file name is interned, so neither argument has to outlive this
// call.
Node parseYaml(std::string_view text, std::string_view fileName) {
    return YamlReader(text, fileName).readDocument();
}

}  // namespace engine
