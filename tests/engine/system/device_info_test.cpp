// Device name, model and system version: the parsing of firmware and os-release text, and the
// live values being usable.
#include "engine/system/device_info.h"

#include <gtest/gtest.h>
#include <sys/utsname.h>

#include "engine/system/system.h"

namespace engine {
namespace {

TEST(DeviceInfoTest, ModelJoinsVendorAndProductAndFallsBackWhenFirmwareSaysNothing) {
  struct Case {
    const char* vendor;
    const char* product;
    const char* expected;
  };
  // Line ends are trimmed before joining. A product that already begins with its vendor is not
  // given it twice, so Dell Inc. appears once. Placeholder text counts as empty: a placeholder
  // vendor leaves the product alone, while a missing product gives Linux PC even when the vendor
  // is known, as with ASUS.
  for (const Case& c :
       {Case{"LENOVO\n", "20XW0055GE\n", "LENOVO 20XW0055GE"},
        Case{"Dell Inc.\n", "Dell Inc. XPS 13 9310\n", "Dell Inc. XPS 13 9310"},
        Case{"", "Raspberry Pi 4 Model B Rev 1.4\0", "Raspberry Pi 4 Model B Rev 1.4"},
        Case{"To Be Filled By O.E.M.", "To Be Filled By O.E.M.", "Linux PC"},
        Case{"System manufacturer", "System Product Name", "Linux PC"},
        Case{"ASUS", "", "Linux PC"}, Case{"Default string", "B450 AORUS", "B450 AORUS"},
        Case{"", "", "Linux PC"}}) {
    EXPECT_EQ(DeviceInfo::ModelFrom(c.vendor, c.product), c.expected) << c.product;
  }
}

TEST(DeviceInfoTest, OsVersionIsTheKernelAndThePrettyName) {
  // The release is cut after its number, 6.1.0-18-amd64 becoming 6.1.0, and the NAME line before
  // PRETTY_NAME must not be taken for it.
  EXPECT_EQ(
      DeviceInfo::OsVersionFrom("Linux", "6.1.0-18-amd64",
                                "NAME=\"Debian GNU/Linux\"\n"
                                "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n"),
      "Linux 6.1.0 (Debian GNU/Linux 12 (bookworm))");
  // Only the outer quotes go; double quotes inside single ones stay.
  EXPECT_EQ(DeviceInfo::OsVersionFrom("Linux", "6.8.0", "PRETTY_NAME='Arch \"rolling\"'\n"),
            "Linux 6.8.0 (Arch \"rolling\")");
  // Backslash escapes are undone, and the last line needs no newline.
  EXPECT_EQ(DeviceInfo::OsVersionFrom("Linux", "6.8.0", "PRETTY_NAME=\"say \\\"hi\\\"\""),
            "Linux 6.8.0 (say \"hi\")");
  EXPECT_EQ(DeviceInfo::OsVersionFrom("Linux", "6.8.0", "PRETTY_NAME=Plain\n"),
            "Linux 6.8.0 (Plain)");
  // Without a pretty name the parentheses are left out too.
  EXPECT_EQ(DeviceInfo::OsVersionFrom("Linux", "5.10", "ID=x\n"), "Linux 5.10");
  EXPECT_EQ(DeviceInfo::OsVersionFrom("Linux", "5.10", ""), "Linux 5.10");
}

TEST(DeviceInfoTest, MakerIsTheFirmwareVendorAndTheKernelOnlyItsNumber) {
  struct Case {
    const char* release;
    const char* number;
  };
  // The number is the leading run of digits and dots, with surrounding space and a final dot
  // dropped, so a release that starts with letters yields nothing.
  for (const Case& c : {Case{"6.1.0-18-amd64", "6.1.0"}, Case{"6.8.0-johns-laptop", "6.8.0"},
                        Case{" 5.10.\n", "5.10"}, Case{"custom", ""}}) {
    EXPECT_EQ(DeviceInfo::KernelNumber(c.release), c.number) << c.release;
  }
  EXPECT_EQ(DeviceInfo::MakerFrom("LENOVO\n"), "LENOVO");
  // Unlike the model, the maker has no fallback text and stays empty.
  EXPECT_EQ(DeviceInfo::MakerFrom("To Be Filled By O.E.M."), "");
  EXPECT_EQ(DeviceInfo::OsVersionFrom("Linux", "6.8.0-anna", ""), "Linux 6.8.0");
}

// Nothing the service layer reports carries the machine's name.
TEST(DeviceInfoTest, LiveValuesNeverNameTheMachine) {
  utsname names{};
  ASSERT_EQ(::uname(&names), 0);
  const std::string host = names.nodename;
  // The maker is compared as a whole, while the model and version below are searched for the host
  // name anywhere inside them.
  EXPECT_NE(System::DeviceMaker(), host);
  EXPECT_FALSE(System::DeviceModel().empty());
  EXPECT_EQ(System::DeviceModel().find(host), std::string::npos);
  // The trailing space makes the kernel name match as a full word.
  EXPECT_TRUE(System::OsVersion().starts_with(std::string(names.sysname) + " "))
      << System::OsVersion();
  EXPECT_EQ(System::OsVersion().find(host), std::string::npos);
}

}  // namespace
}  // namespace engine
