// SPDX-License-Identifier: MIT
// Where --write-lp puts the programme, as an ordinary user: a test run as root drops to nobody,
// with a copy of the program that nobody can read, since root may write what a user may not.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

// Runs the command-line program in a child process and checks where its output file lands, what an
// existing file or link looks like afterwards, and which error text comes back. A Scratch builds a
// folder for one test; a case's set-up puts files and links under `work` and returns the target,
// WriteLp runs the program on it, and the case's check then inspects `work`. The test process
// keeps its own rights throughout, so as root it can prepare owners and modes that the child,
// which drops to another user, has to live with.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Read as x1/25 + x2/50 <= 1 and x1/50 + x2/20 <= 1, the second and third rows meet at 18.75 and
// 12.5, which the report gives in whole units as 18 and 12.
const std::string kTwoProducts = "3\t5\n25\t50\n50\t20\n40\t-\n-\t25\n";
// Expected on standard output even when the LP file cannot be written.
const std::string kReport = "Изделий №1 : 18 шт.\nИзделий №2 : 12 шт.\n";
// Serves as both user id and group id.
constexpr uid_t kNobody = 65534;
constexpr uid_t kSomeoneElse = 12345;  // owns nothing on the machine

// Stays true in the test process for the whole run, because privileges are dropped only in the
// forked child.
bool Root() {
  return geteuid() == 0;
}

// A file that cannot be opened gives an empty string, so a missing file and an empty one look
// alike here.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The status stays -1 when the child could not be started or waited for, which matches no expected
// status.
struct Result {
  int status = -1;
  std::string out, err;
};

// A scratch folder: the program's copy, its input, and `work`, the folder the user writes in.
class Scratch {
 public:
  Scratch() {
    fs::create_directories(work);
    // Set outright so that the umask has no say: the user must be able to pass through this
    // folder, but not write in it.
    fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    std::ofstream(root / "in") << kTwoProducts;
    fs::permissions(root / "in", fs::perms::owner_read | fs::perms::owner_write |
                                     fs::perms::group_read | fs::perms::others_read);
    // An ordinary user runs the built program where it stands; the copy is needed only when the
    // child gives up root.
    program = PRODPLAN_CLI_PATH;
    if (Root()) {
      program = root / "prodplan-cli";
      fs::copy_file(PRODPLAN_CLI_PATH, program);
      fs::permissions(program, fs::perms::owner_all | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read |
                                   fs::perms::others_exec);
    }
    // Only `work` is handed over. The input, the program's copy and the captured output sit beside
    // it, out of reach of Names().
    Own(work);
  }
  ~Scratch() { fs::remove_all(root); }

  // Hands a path to the user the program runs as.
  void Own(const fs::path& path) const {
    // lchown changes a link itself and not its target, so it also works on links that dangle or
    // form a loop.
    if (Root()) {
      EXPECT_EQ(lchown(path.c_str(), kNobody, kNobody), 0) << path;
    }
  }
  // The owner to expect on a file that the program creates.
  uid_t User() const { return Root() ? kNobody : geteuid(); }

  // A file the user owns, holding text.
  fs::path File(const std::string& name, const std::string& text) const {
    const fs::path path = work / name;
    fs::create_directories(path.parent_path());
    // Hands over the immediate parent only; for a deeper name such as a/b/c the folder a would
    // stay with the test's user.
    Own(path.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // file changes hands.
    std::ofstream(path) << text;
    Own(path);
    return path;
  }
  // The text of `to` is stored as given and need not name anything that exists. Unlike File, this
  // leaves the parent folder's owner alone, which the shared-folder cases rely on.
  fs::path Link(const std::string& name, const std::string& to) const {
    const fs::path path = work / name;
    fs::create_directories(path.parent_path());
    fs::create_symlink(to, path);
    Own(path);
    return path;
  }

  // Every name under work, folders' contents included, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    // Links are listed but not entered, so a link to a folder cannot add names from elsewhere.
    for (const auto& entry : fs::recursive_directory_iterator(work)) {
      names.push_back(entry.path().lexically_relative(work).string());
    }
    // Directory order is unspecified, and the checks compare whole lists in order.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Runs the program on the two-product grid with --write-lp target, as the user, with
  // RLIMIT_FSIZE at file_size_limit bytes where it is not negative and SIGXFSZ at its default.
  Result WriteLp(const fs::path& target, long file_size_limit = -1,
                 const std::string& option = "--write-lp") const {
    std::vector<std::string> argv_text;
    const std::string emulator = PRODPLAN_CLI_EMULATOR;
    // The emulator's text goes in as a single argument, unsplit, and then becomes the program that
    // is executed.
    if (!emulator.empty()) argv_text.push_back(emulator);
    argv_text.insert(argv_text.end(),
                     {program.string(), option, target.string(), (root / "in").string()});
    // The expected errors are the system's English messages, so the caller's own locale settings
    // are left out of the child's environment.
    std::vector<std::string> env_text = {"LC_ALL=C.UTF-8"};
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string entry = *e;
      if (!entry.starts_with("LC_") && !entry.starts_with("LANG=")) {
        env_text.push_back(ReadableByTheUser(entry));
      }
    }
    // These point into the strings above, so argv_text and env_text must not change from here
    // until the exec.
    std::vector<char*> argv, envp;
    for (std::string& a : argv_text) argv.push_back(a.data());
    for (std::string& e : env_text) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    // Opened before the drop to nobody, who could not open them by name. Truncation lets one
    // Scratch run the program twice, and the two separate files each get the size limit to
    // themselves.
    const int out = open((root / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int err = open((root / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const pid_t pid = fork();
    if (pid == 0) {
      // The duplicates do not inherit the close-on-exec flag, so descriptors 1 and 2 survive the
      // exec while the originals close.
      dup2(out, 1);
      dup2(err, 2);
      // An ignored signal would stay ignored across exec and hide the default, which ends the
      // process. With the default restored, an ordinary exit with status 1 shows that the program
      // copes with the signal itself.
      std::signal(SIGXFSZ, SIG_DFL);
      if (file_size_limit >= 0) {
        const rlimit limit{static_cast<rlim_t>(file_size_limit),
                           static_cast<rlim_t>(file_size_limit)};
        setrlimit(RLIMIT_FSIZE, &limit);
      }
      // The order matters: once the user id is given up, the process may no longer change its
      // groups. Root's supplementary groups go too, or they could still grant access. A failure
      // exits with 126 rather than running the program as root.
      if (Root() && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
        _exit(126);
      }
      execvpe(argv.front(), argv.data(), envp.data());
      // Reached only if the exec fails. _exit skips the test process's exit handlers and buffered
      // output, which the child holds as copies.
      _exit(127);
    }
    close(out);
    close(err);
    Result result;
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid) {
      // A normal exit gives its own code and a signal gives 128 plus its number, so a child killed
      // by signal 9 reports 137.
      result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    result.out = ReadFile(root / "out");
    result.err = ReadFile(root / "err");
    return result;
  }

  // The process id keeps test programs running side by side apart, but two Scratch objects alive
  // at once in one process would share a folder. Must be declared before `work`, which is
  // initialised from it.
  const fs::path root = fs::temp_directory_path() / ("prodplan-write-" + std::to_string(getpid()));
  const fs::path work = root / "work";

 private:
  // The sanitizers' suppressions, copied where the user can read them.
  std::string ReadableByTheUser(const std::string& entry) const {
    const std::string key = "suppressions=";
    const std::size_t at = entry.find(key);
    // Without root the child runs as the same user and can read the original, so the entry passes
    // unchanged.
    if (!Root() || !entry.starts_with("LSAN_OPTIONS=") || at == std::string::npos) return entry;
    // The value ends at the next colon or at the end of the entry. In
    // LSAN_OPTIONS=suppressions=/b/l.supp:x=1 the key is at 13, the path runs from 26 up to 35,
    // and :x=1 is kept after the new path.
    const std::size_t end = std::min(entry.find(':', at), entry.size());
    const fs::path copy = root / "lsan.supp";
    fs::copy_file(entry.substr(at + key.size(), end - at - key.size()), copy,
                  fs::copy_options::overwrite_existing);
    fs::permissions(copy, fs::perms::others_read, fs::perm_options::add);
    return entry.substr(0, at + key.size()) + copy.string() + entry.substr(end);
  }

  fs::path program;
};

const char kOld[] = "old programme\n";

// set_up and check run in the test process with its full rights; only the write between them runs
// as the user.
struct WriteCase {
  const char* name;
  bool needs_root;                                 // a second owner to set up
  std::function<fs::path(const Scratch&)> set_up;  // returns the target to write
  // In bytes, or -1 for no limit. The report takes 62 bytes in UTF-8, so a limit of 120 lets it
  // through.
  long file_size_limit;
  int status;
  std::string error;  // after "prodplan-cli: <target>: "; empty where there is none
  std::function<void(const Scratch&)> check;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const WriteCase& c, std::ostream* os) {
  *os << c.name;
}

// Checks both ends, since a text cut short would still begin correctly.
bool IsLp(const std::string& text) {
  return text.starts_with("\\ prodplan: 2 products") && text.ends_with("End\n");
}

class LpWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(LpWrite, WritesWhereTheUserMayAndNowhereElse) {
  const WriteCase& c = GetParam();
  if (c.needs_root && !Root()) GTEST_SKIP() << "needs root to give a file a second owner";
  const Scratch scratch;
  const fs::path target = c.set_up(scratch);
  const Result r = scratch.WriteLp(target, c.file_size_limit);
  EXPECT_EQ(r.status, c.status) << r.err;
  EXPECT_EQ(r.out, kReport);
  // The message must carry the target as it was given, not the path a link leads to.
  EXPECT_EQ(r.err,
            c.error.empty() ? "" : "prodplan-cli: " + target.string() + ": " + c.error + "\n");
  c.check(scratch);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LpWrite,
    testing::Values(
        WriteCase{"ReadOnlyFileIsRefused", false,
                  [](const Scratch& s) {
                    const fs::path p = s.File("plan.lp", kOld);
                    // The user owns the folder too, so a rename over this file would succeed; the
                    // refusal has to come from the file's own mode.
                    fs::permissions(p, fs::perms::owner_read | fs::perms::others_read);
                    return p;
                  },
                  -1, 1, "Permission denied",
                  [](const Scratch& s) {
                    EXPECT_EQ(ReadFile(s.work / "plan.lp"), kOld);
                    EXPECT_THAT(s.Names(), testing::ElementsAre("plan.lp"));
                  }},
        WriteCase{"LinkIsFollowed", false,
                  [](const Scratch& s) {
                    s.File("real.lp", kOld);
                    return s.Link("plan.lp", "real.lp");
                  },
                  -1, 0, "",
                  [](const Scratch& s) {
                    // A rename onto the link's own name would have replaced the link with a plain
                    // file.
                    EXPECT_TRUE(fs::is_symlink(s.work / "plan.lp"));
                    EXPECT_TRUE(IsLp(ReadFile(s.work / "real.lp")));
                    EXPECT_THAT(s.Names(), testing::ElementsAre("plan.lp", "real.lp"));
                  }},
        // Relative targets count from the folder of the link that holds them; the temporary
        // file goes beside the final target, in another folder than the first link's.
        WriteCase{"ChainIntoAnotherFolder", false,
                  [](const Scratch& s) {
                    // first leads to out/second, whose real.lp counts from out. Counted from work
                    // instead, it would leave a stray real.lp at the top, which the list of names
                    // would show.
                    s.File("out/real.lp", kOld);
                    s.Link("out/second", "real.lp");
                    s.Link("first", "out/second");
                    return s.work / "first";
                  },
                  -1, 0, "",
                  [](const Scratch& s) {
                    EXPECT_TRUE(IsLp(ReadFile(s.work / "out/real.lp")));
                    EXPECT_THAT(s.Names(),
                                testing::ElementsAre("first", "out", "out/real.lp", "out/second"));
                  }},
        WriteCase{"LoopIsAnError", false,
                  [](const Scratch& s) {
                    // Made while a does not exist yet; the second link closes the loop.
                    s.Link("b", "a");
                    return s.Link("a", "b");
                  },
                  -1, 1, "Too many levels of symbolic links",
                  [](const Scratch& s) { EXPECT_THAT(s.Names(), testing::ElementsAre("a", "b")); }},
        WriteCase{"DanglingLinkCreatesItsTarget", false,
                  [](const Scratch& s) {
                    fs::create_directories(s.work / "out");
                    // Link does not hand over the parent folder, and the user needs to create
                    // new.lp in it.
                    s.Own(s.work / "out");
                    return s.Link("plan.lp", "out/new.lp");
                  },
                  -1, 0, "",
                  [](const Scratch& s) {
                    EXPECT_TRUE(IsLp(ReadFile(s.work / "out/new.lp")));
                    struct stat created {};
                    ASSERT_EQ(stat((s.work / "out/new.lp").c_str(), &created), 0);
                    EXPECT_EQ(created.st_uid, s.User());
                    EXPECT_THAT(s.Names(), testing::ElementsAre("out", "out/new.lp", "plan.lp"));
                  }},
        // Root's file that anyone may write, in the user's folder: renaming over it would make
        // it the user's, so it is written in place and stays root's.
        WriteCase{"OwnerIsKept", true,
                  [](const Scratch& s) {
                    const fs::path p = s.work / "plan.lp";
                    // Written directly rather than with File, which would hand it to the user.
                    std::ofstream(p) << kOld;
                    fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write |
                                           fs::perms::group_read | fs::perms::group_write |
                                           fs::perms::others_read | fs::perms::others_write);
                    return p;
                  },
                  -1, 0, "",
                  [](const Scratch& s) {
                    struct stat kept {};
                    ASSERT_EQ(stat((s.work / "plan.lp").c_str(), &kept), 0);
                    EXPECT_EQ(kept.st_uid, 0u);
                    EXPECT_EQ(kept.st_gid, 0u);
                    // The mask drops the file type and keeps the permission, set-id and sticky
                    // bits, so a stray special bit would fail too.
                    EXPECT_EQ(kept.st_mode & 07777, 0666u);
                    EXPECT_TRUE(IsLp(ReadFile(s.work / "plan.lp")));
                    EXPECT_THAT(s.Names(), testing::ElementsAre("plan.lp"));
                  }},
        // Someone else's link in a sticky folder that anyone may write, as /tmp is: the kernel
        // would not follow it for the user, and neither does the program.
        WriteCase{"ProtectedLinkIsNotFollowed", true,
                  [](const Scratch& s) {
                    s.File("real.lp", kOld);
                    fs::create_directories(s.work / "shared");
                    fs::permissions(s.work / "shared", fs::perms::all | fs::perms::sticky_bit);
                    const fs::path link = s.work / "shared/plan.lp";
                    fs::create_symlink("../real.lp", link);
                    // The owner has to be a third party. Linux's link protection follows a link
                    // whose owner matches the follower or the folder's owner, and a link left as
                    // root's would match this folder.
                    EXPECT_EQ(lchown(link.c_str(), kSomeoneElse, kSomeoneElse), 0);
                    return link;
                  },
                  -1, 1, "Permission denied",
                  [](const Scratch& s) {
                    EXPECT_EQ(ReadFile(s.work / "real.lp"), kOld);
                    EXPECT_THAT(s.Names(),
                                testing::ElementsAre("real.lp", "shared", "shared/plan.lp"));
                  }},
        WriteCase{"OwnLinkInASharedFolderIsFollowed", true,
                  [](const Scratch& s) {
                    s.File("real.lp", kOld);
                    fs::create_directories(s.work / "shared");
                    fs::permissions(s.work / "shared", fs::perms::all | fs::perms::sticky_bit);
                    // The folder is still root's, but Link gives the link to the user, so its
                    // owner and its follower are the same.
                    return s.Link("shared/plan.lp", "../real.lp");
                  },
                  -1, 0, "",
                  [](const Scratch& s) { EXPECT_TRUE(IsLp(ReadFile(s.work / "real.lp"))); }},
        // Room for the report on standard output, not for the LP text: an ordinary error, the old
        // file as it was and no temporary file left.
        WriteCase{"FileSizeLimit", false, [](const Scratch& s) { return s.File("plan.lp", kOld); },
                  120, 1, "File too large",
                  [](const Scratch& s) {
                    EXPECT_EQ(ReadFile(s.work / "plan.lp"), kOld);
                    EXPECT_THAT(s.Names(), testing::ElementsAre("plan.lp"));
                  }},
        WriteCase{"NameOf255Bytes", false,
                  [](const Scratch& s) { return s.File(std::string(252, 'p') + ".lp", kOld); }, -1,
                  0, "",
                  [](const Scratch& s) {
                    const std::string name = std::string(252, 'p') + ".lp";
                    EXPECT_TRUE(IsLp(ReadFile(s.work / name)));
                    EXPECT_THAT(s.Names(), testing::ElementsAre(name));
                  }}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

// The pictures go through the same write: a link is followed, a read-only file refused.
TEST(PlotWrite, FollowsALinkAndRefusesAReadOnlyFile) {
  if (!PRODPLAN_PLOTS) GTEST_SKIP() << "built without cairo";
  const Scratch scratch;
  scratch.File("real.svg", kOld);
  const fs::path link = scratch.Link("plan.svg", "real.svg");
  // WriteLp passes the option's name through, so the same runner serves the pictures.
  const Result followed = scratch.WriteLp(link, -1, "--plot");
  EXPECT_EQ(followed.status, 0) << followed.err;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_THAT(ReadFile(scratch.work / "real.svg"), testing::HasSubstr("<svg"));

  const fs::path locked = scratch.File("locked.png", kOld);
  // As with the LP file, the user owns both the file and its folder, so only the file's mode
  // stands in the way.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::others_read);
  const Result refused = scratch.WriteLp(locked, -1, "--plot");
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "prodplan-cli: " + locked.string() + ": Permission denied\n");
  EXPECT_EQ(ReadFile(locked), kOld);
  // Neither the write that succeeded nor the one that was refused may leave a temporary file
  // behind.
  EXPECT_THAT(scratch.Names(), testing::ElementsAre("locked.png", "plan.svg", "real.svg"));
}

}  // namespace
