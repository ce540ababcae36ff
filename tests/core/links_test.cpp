/*
 * Checks which settings in xml/links.xml give an address: web addresses pass unchanged, a page
 * under web becomes a file address, and the refused ones give nothing but a log entry.
 */
#include "core/links.h"

#include <gmock/gmock.h>

#include "platform/log.h"
#include "support/temp_dir.h"

namespace tefo {
namespace {

struct Links : testing::Test {
    Links() {
        for (const char* file : {"web/my page.html", "web/run.sh", "secret.html"}) folder.write(file, "text");
        log::take_errors();
    }

    // The file has only an English entry while Japanese is asked for, so each call also relies on
    // falling back to English.
    std::optional<std::string> address_for(const std::string& setting) const {
        folder.write("xml/links.xml", "<links><handbook><en>" + setting + "</en></handbook></links>");
        return link_address(folder.path(), folder.path(), Link::handbook, Language::jp);
    }

    TempDir folder;
};

TEST_F(Links, OpenWebAddressesAndShippedPages) {
    EXPECT_EQ(address_for("https://example.org/a?b=1"), "https://example.org/a?b=1");
    EXPECT_EQ(address_for("\n      https://example.org/a?b=1\n    "), "https://example.org/a?b=1");
    EXPECT_THAT(address_for(" web/my page.html\t").value_or(""),
                testing::AllOf(testing::StartsWith("file:///"), testing::EndsWith("/web/my%20page.html")));
}

TEST_F(Links, RefuseAndLogAnythingElse) {
    for (const char* setting : {"", "file:///etc/passwd", "javascript:go()", "web/../secret.html", "web/run.sh",
                                "web/missing.html", "http://a --flag", "<broken"}) {
        EXPECT_EQ(address_for(setting), std::nullopt) << setting;
        // Taking the errors empties the log, so each setting must add exactly one.
        EXPECT_EQ(log::take_errors().size(), 1) << setting;
    }
}

}  // namespace
}  // namespace tefo
