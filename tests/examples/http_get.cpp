// Fetches one address with the engine's HTTP client, polling it the way the main loop does
// (once per 16 ms frame), and prints the outcome. A gzip answer is inflated before printing.
//
//   example_http_get http://127.0.0.1:8787/stat/init/0/42
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/net/gzip.h"
#include "engine/net/http_client.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s URL\n", argv[0]);
    return 2;
  }
  engine::HttpClient client;  // 10 s to connect, 30 s in all, 32 MiB at most

  engine::HttpRequest request = engine::HttpRequest::Get(argv[1]);
  request.headers = {{"Accept-Encoding", "gzip"}};
  const auto transfer = client.Send(request);

  // One Poll per frame; the time-outs bound the loop, the frame cap is only a backstop.
  constexpr int kMaxFrames = 60 * 60;
  int frames = 0;
  while (!transfer->IsDone() && frames < kMaxFrames) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
    ++frames;
  }

  std::printf("after %d frames: %s, status %d, %zu body bytes\n", frames,
              engine::ToString(transfer->Result()), transfer->Status(), transfer->Body().size());
  if (transfer->Result() != engine::HttpResult::Ok &&
      transfer->Result() != engine::HttpResult::HttpStatus) {
    std::printf("error: %s\n", transfer->ErrorText().c_str());
    return 1;
  }
  if (const auto type = transfer->Header("Content-Type")) std::printf("type: %s\n", type->c_str());

  std::string text(transfer->BodyText());
  if (transfer->Header("Content-Encoding") == "gzip") {
    const auto inflated = engine::Gzip::InflateText(transfer->Body(), 32u * 1024u * 1024u);
    if (!inflated) {
      std::printf("the gzip body does not inflate\n");
      return 1;
    }
    text = *inflated;
  }
  std::printf("%.400s%s\n", text.c_str(), text.size() > 400 ? "..." : "");
  return transfer->IsSuccess() ? 0 : 1;
}
