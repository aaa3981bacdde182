// A stand-in for the spreadsheet helper: "Sorbek <workbook> <output>" writes the result section
// of the ini file it is given. The workbook's name picks the answer: "hang…" never ends,
// "nothing…" writes no file, "abc…" writes an industry that is no number and only the name;
// any other writes every key, the name being the workbook's file name.
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string workbook = argv[1];
    const std::string name = workbook.substr(workbook.rfind('/') + 1);
    if (name.rfind("hang", 0) == 0) {
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    if (name.rfind("nothing", 0) == 0) return 0;
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << "[結果]\r\n";
    if (name.rfind("abc", 0) == 0) {
        out << "業種=abc\r\n名称=" << name << "\r\n";
        return 0;
    }
    out << "業種=3\r\n契約番号=K-1\r\n名称=" << name << "\r\n開始日=2026-04-01\r\n終了日=2027-03-31\r\n"
        << "発注年度=2026\r\n契約金額=1000\r\n住所情報=東京\r\n西側境界座標経度=1393000\r\n"
        << "東側境界座標経度=1394000\r\n北側境界座標緯度=355000\r\n南側境界座標緯度=354000\r\n"
        << "発注課名=工務課\r\n受注者名=受注社\r\n案件概要=" << std::string(2000, 'x') << "\r\n";
    return 0;
}
