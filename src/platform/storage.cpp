#include "platform/storage.h"

#include <fmt/core.h>
#include <glib.h>

#include <filesystem>

namespace tefo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string install_folder() {
    const fs::path program = program_folder();
    std::error_code unreadable;
    const fs::path installed = program.parent_path() / "share" / "tefo";
    if (fs::is_directory(installed, unreadable)) return installed;
    // A fresh build runs from somewhere under the source tree.
    for (fs::path above = program; above.has_relative_path(); above = above.parent_path()) {
        if (fs::is_directory(above / "xml", unreadable) && fs::is_directory(above / "pict", unreadable)) return above;
    }
    return program.parent_path();
}

std::string documents_folder() {
    const char* chosen = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
    return chosen != nullptr ? fs::path{chosen} : fs::path{g_get_home_dir()} / "Documents";
}

[[noreturn]] void fail(std::string_view action, const std::string& path, std::string_view reason) {
    throw FileError{fmt::format("{}: cannot be {}: {}", path, action, reason)};
}

}  // namespace

Folders user_folders(bool phone) {
    const std::string storage = g_get_user_data_dir();
    return {install_folder(), phone ? storage : documents_folder(), storage};
}

std::string program_folder() {
    std::error_code unknown;
    return fs::read_symlink("/proc/self/exe", unknown).parent_path();
}

std::optional<std::string> read_file(const std::string& path) {
    g_autofree char* bytes = nullptr;
    g_autoptr(GError) error = nullptr;
    gsize size = 0;
    if (g_file_get_contents(path.c_str(), &bytes, &size, &error) == FALSE) {
        if (error->code == G_FILE_ERROR_NOENT || error->code == G_FILE_ERROR_NOTDIR) return std::nullopt;
        fail("read", path, error->message);
    }
    std::string_view text{bytes, size};
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return std::string{text};
}

void replace_file(const std::string& path, std::string_view text) {
    std::error_code no_folder;
    fs::create_directories(fs::path{path}.parent_path(), no_folder);
    if (no_folder) fail("written", path, no_folder.message());

    constexpr int kReadAndWrite = 0666;
    const auto safely =
        static_cast<GFileSetContentsFlags>(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_DURABLE);
    g_autoptr(GError) error = nullptr;
    if (g_file_set_contents_full(path.c_str(), text.data(), std::ssize(text), safely, kReadAndWrite, &error) == FALSE) {
        fail("written", path, error->message);
    }
}

std::string set_file_aside(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string aside = fmt::format("{}.damaged-{}", path, number);
        std::error_code error;
        if (fs::exists(aside, error)) continue;
        fs::rename(path, aside, error);
        if (error) fail("set aside", path, error.message());
        return aside;
    }
}

std::string valid_utf8(std::string_view bytes) {
    if (bytes.empty()) return {};
    g_autofree char* valid = g_utf8_make_valid(bytes.data(), std::ssize(bytes));
    return valid;
}

std::string datim() {
    g_autoptr(GDateTime) now = g_date_time_new_now_local();
    g_autofree char* text = g_date_time_format(now, "%Y/%m/%d %H:%M:%S");
    return text;
}

}  // namespace tefo
