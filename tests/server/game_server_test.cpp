/*
 * Tests the save server over HTTP, first inside the test process and then as a program of its own.
 * The helpers build form bodies and sign them with the key the server is given, so a test can send
 * a valid request or spoil one part of it. Results are checked twice where it matters: by the
 * reply's status and by what the store holds afterwards.
 */
#include "server/game_server.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <md5.h>
#include <sqlite3.h>

#include <atomic>
#include <fstream>

#include "pilot/temp_folder.h"
#include "support/child_process.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

const std::string KEY = "00000000-1111-2222-3333-444444444444";

// The hex MD5 of the values with the key behind them. The server arrives at the same digest only
// if the values stand in the order it uses itself.
std::string signature(const std::string& values) {
    const std::string text = values + KEY;
    char digest[MD5_DIGEST_STRING_LENGTH];
    return std::string("&sign=") + MD5Data(reinterpret_cast<const uint8_t*>(text.data()), text.size(), digest) +
           "&zqv=0";
}

// For account ann, type 5 and data "new" the signed text is "ann300newg5" before the key is added.
// The nickname takes no part in it. The data goes into the body as it is, without URL encoding.
std::string saveBody(const std::string& account, const std::string& type, const std::string& data) {
    return "BossId=300&GameID=g&Account=" + account + "&NickName=Nick&Type=" + type + "&GameData=" + data +
           "&Extend=" + signature(account + "300" + data + "g" + type);
}

std::string loadBody(const std::string& account, const std::string& type) {
    return "BossId=300&GameID=g&Account=" + account + "&Type=" + type + signature(account + "300g" + type);
}

struct Reply {
    int status = 0;
    std::string body;
};

// The client takes just scheme, host and port, so the path is cut from the base URL and written
// out again below. When no reply comes the status is 0, which no check can mistake for 200.
Reply post(const std::string& baseUrl, const std::string& endpoint, const std::string& body) {
    httplib::Client client(baseUrl.substr(0, baseUrl.find("/Zulbrax/")));
    const auto result =
        client.Post("/Zulbrax/CommonService/" + endpoint + ".ashx", body, "application/x-www-form-urlencoded");
    return result ? Reply{result->status, result->body} : Reply{};
}

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream input(file);
    return {std::istreambuf_iterator<char>(input), {}};
}

class Server : public testing::Test {
protected:
    Reply send(const std::string& endpoint, const std::string& body) { return post(server.baseUrl(), endpoint, body); }
    // Reads the store directly, so a check does not depend on the server's own loading.
    std::string stored(int type) { return server.store().load({"300", "g", "ann"}, type); }

    // Must precede the server, which keeps its database in this folder until it is destroyed.
    TempFolder folder;
    GameServer server{{.database = folder / "saves.db", .gameKey = KEY}};
};

TEST_F(Server, KeepsTextsRawAndApartByAccountAndType) {
    // Plus and percent signs must not be decoded, and the "&Extend=&sign=" within the data must
    // not be taken for the end of the field. The 20,000 further characters test a long text.
    const std::string awkward = "a+b%41 '\"; DROP TABLE saves; &Extend=&sign=\n" + std::string(20'000, 'x');
    EXPECT_EQ(send("SaveGameData", saveBody("ann", "3", awkward)).status, 200);
    EXPECT_EQ(stored(3), awkward);

    send("SaveGameData", saveBody("ann", "5", "old"));
    EXPECT_EQ(send("SaveGameData", saveBody("ann", "5", "new")).body, "{\"Description\":\"\",\"Result\":0}\n");
    // Description is JSON text inside a JSON string, hence the escaped quotes. An account that has
    // saved nothing, such as bob, gets empty GameData and not an error.
    EXPECT_EQ(send("LoadGameData", loadBody("ann", "5")).body,
              R"({"Description":"{\"GameData\":\"new\",\"Type\":5}\n","Result":0})"
              "\n");
    EXPECT_EQ(send("LoadGameData", loadBody("bob", "5")).body,
              R"({"Description":"{\"GameData\":\"\",\"Type\":5}\n","Result":0})"
              "\n");
}

TEST_F(Server, RefusesBadRequestsAndChangesNothing) {
    send("SaveGameData", saveBody("ann", "5", "kept"));
    std::string tampered = saveBody("ann", "5", "mine");
    // The replacement has the same length, so the body stays well formed and only its signature no
    // longer fits.
    tampered.replace(tampered.find("mine"), 4, "evil");
    const std::string good = saveBody("ann", "5", "lost");

    // A well-formed body with a wrong signature gets 403, one of the wrong shape 400, and one
    // above the size limit 413. Cutting three characters leaves "&zq" at the end. Data of exactly
    // MAX_BODY_BYTES is already too much, since the other fields come on top.
    const std::pair<std::string, int> cases[] = {
        {tampered, 403},
        {good.substr(0, good.find("&sign=")) + "&sign=&zqv=0", 403},
        {good.substr(0, good.size() - 3), 400},
        {"", 400},
        {"Extra=1&" + good, 400},
        {loadBody("ann", "5"), 400},
        {saveBody("ann", "5x", "lost"), 400},
        {saveBody("", "5", "lost"), 400},
        {saveBody("ann", "5", std::string(GameServer::MAX_BODY_BYTES, 'x')), 413},
        {saveBody("ann", "5", std::string(50 * GameServer::MAX_BODY_BYTES, 'x')), 413},
    };
    for (const auto& [body, status] : cases) {
        EXPECT_EQ(send("SaveGameData", body).status, status) << body.substr(0, 150);
        EXPECT_EQ(stored(5), "kept");
    }
}

TEST_F(Server, DoesNotAcknowledgeWhatItCannotStore) {
    send("SaveGameData", saveBody("ann", "5", "kept"));
    sqlite3* rival = nullptr;
    sqlite3_open((folder / "saves.db").c_str(), &rival);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, so the server's save cannot be written
    // while the rival is open. Closing the rival rolls its transaction back and frees the lock.
    ASSERT_EQ(sqlite3_exec(rival, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(send("SaveGameData", saveBody("ann", "5", "lost")).status, 500);
    sqlite3_close(rival);
    EXPECT_EQ(stored(5), "kept");
}

TEST_F(Server, SharesNeitherItsDatabaseNorItsPort) {
    EXPECT_THAT([&] { SaveStore second(folder / "saves.db"); }, ThrowsMessage<StorageError>(HasSubstr("in use")));
    const int port = std::stoi(server.baseUrl().substr(server.baseUrl().rfind(':') + 1));
    // The second server has a database of its own, which leaves the port as the only thing to
    // clash over.
    EXPECT_THAT([&] { GameServer second({.database = folder / "other.db", .gameKey = KEY, .port = port}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot listen")));
}

TEST(SaveStore, LeavesADamagedFileAsItIs) {
    const TempFolder folder;
    const auto file = folder / "saves.db";
    // The temporary store is closed at the end of this statement, so the file is complete when it
    // is read below. 30,000 characters spread it over several database pages.
    SaveStore(file).save({"300", "g", "ann"}, 5, std::string(30'000, 'x'));
    const std::string sound = contentOf(file);

    // One file was never a database; the other begins like a sound one but lacks its second half.
    for (const std::string& damaged : {std::string(5000, '?'), sound.substr(0, sound.size() / 2)}) {
        std::ofstream(file) << damaged;
        EXPECT_THAT([&] { SaveStore store(file); },
                    ThrowsMessage<StorageError>(AllOf(HasSubstr(file.string()), HasSubstr("To start afresh"))));
        EXPECT_EQ(contentOf(file), damaged);
    }
}

TEST(ServerProgram, HasEveryAcknowledgedSaveAfterBeingKilled) {
    const TempFolder folder;
    const std::vector<std::string> command = {ChildProcess::built("tamo-server"), "--listen", "127.0.0.1:0", "--db",
                                              folder / "db"};
    // The closing dot keeps "save1." from being found in "save10.".
    const auto data = [](int n) { return "save" + std::to_string(n) + "."; };

    // Counts the saves answered with 200 and also numbers the next one: save n goes out under type
    // n. Both variables are atomic because the player's thread writes them while this one reads.
    std::atomic<int> acknowledged = 0;
    std::atomic<bool> hasStopped = false;
    {
        ChildProcess server(command, {"TAMO_GAME_KEY=" + KEY});
        const std::string url = server.readPast("Serving ").value();
        // Writing to a connection whose server has been killed raises SIGPIPE, which would end the
        // test process.
        std::signal(SIGPIPE, SIG_IGN);
        const std::jthread player([&] {
            // The count rises only after a 200, so a save cut off by the kill is not included. Any
            // other status, such as the 0 of a dead server, ends the loop.
            while (
                post(url, "SaveGameData", saveBody("ann", std::to_string(acknowledged), data(acknowledged))).status ==
                200)
                ++acknowledged;
            hasStopped = true;
        });
        while (acknowledged < 100 && !hasStopped) std::this_thread::yield();
        // The kill lands while saves are still being sent. At the end of the block the player is
        // joined before the child process is destroyed, so the count is final from there on.
        server.signal(SIGKILL);
    }
    ASSERT_GE(acknowledged, 100);

    ChildProcess server(command, {"TAMO_GAME_KEY=" + KEY});
    const std::string url = server.readPast("Serving ").value();
    for (int n = 0; n < acknowledged; ++n) {
        EXPECT_THAT(post(url, "LoadGameData", loadBody("ann", std::to_string(n))).body, HasSubstr(data(n)));
    }
    server.signal(SIGTERM);
    EXPECT_EQ(server.wait(), 0);
    EXPECT_THAT(server.output(), Not(HasSubstr(KEY)));
}

TEST(ServerProgram, HasNoKeyOfItsOwn) {
    ChildProcess server({ChildProcess::built("tamo-server")}, {"TAMO_GAME_KEY="});
    EXPECT_EQ(server.wait(), 1);
    EXPECT_THAT(server.output(), HasSubstr("TAMO_GAME_KEY"));
}

}  // namespace
