#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sample/embedded_files.h"
#include "sample/template/functions.h"
#include "sample/template/template.h"

namespace kovira::sample {

/// Data files that share their `templates` and their `state`. A file goes by its name without the ending, and is read
/// when it is first needed.
class DataSet {
public:
    /// A member of a file's section, and the scope in which to evaluate it.
    struct Entry {
        Source source;
        Scope scope;
    };

    /// `sections` are those that a file may have besides the two shared ones. Every template can name the `constants`.
    DataSet(const std::vector<File>& files, std::vector<std::string_view> sections, const Map& constants = {});
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    /// What each file has under the key in the section.
    std::vector<Entry> find(std::string_view section, std::string_view key);
    /// The keys of the section in all files, sorted.
    std::vector<std::string> keys(std::string_view section);

    /// Calls the file's own template of that name, else a built-in function or constant, else a common template.
    Value call(const std::string& file, const std::string& name, const Array& arguments);
    /// The file's state itself: changes to it last.
    Map stateOf(const std::string& file);

private:
    struct Template {
        std::vector<std::string> parameters;
        Formula formula;
    };

    struct Document {
        File file;
        std::optional<Source> root;
        std::map<std::string, Template> templates;
        std::optional<Map> state;
    };

    Document& read(const std::string& file);
    std::optional<Value> callTemplate(const std::string& file, const std::string& name, const Array& arguments);

    std::map<std::string, Document> documents_;
    std::vector<std::string_view> sections_;
    Map constants_;
};

}  // namespace kovira::sample
