"""Every value the command line refuses is a ValueError with its message."""

import pytest

import quelvandor

# The module's call and the command line's arguments that carry the same values.
REFUSALS = [
    (lambda: quelvandor.day("2024-13-01"), ["day", "2024-13-01"]),
    (lambda: quelvandor.day("2024-02-30"), ["day", "2024-02-30"]),
    (lambda: quelvandor.day("1939-12-31"), ["day", "1939-12-31"]),
    (lambda: quelvandor.day("2100-01-01"), ["day", "2100-01-01"]),
    (lambda: quelvandor.day("15/06/2024"), ["day", "15/06/2024"]),
    (lambda: quelvandor.day("2024-06-15", rule="aztec"), ["day", "2024-06-15", "--rule", "aztec"]),
    (lambda: quelvandor.day("2024-06-15", rule="02-29"), ["day", "2024-06-15", "--rule", "02-29"]),
    (lambda: quelvandor.find(), ["find"]),
    (lambda: quelvandor.find(number=14), ["find", "--number", "14"]),
    (lambda: quelvandor.find(sign="quetzal"), ["find", "--sign", "quetzal"]),
    (lambda: quelvandor.find(month="Toxcat"), ["find", "--month", "Toxcat"]),
    (lambda: quelvandor.find(month_day=21), ["find", "--month-day", "21"]),
    (lambda: quelvandor.find(month=19, month_day=6), ["find", "--month", "19", "--month-day", "6"]),
    (lambda: quelvandor.find(same_as="2024-06-15", number=3),
     ["find", "--same-as", "2024-06-15", "--number", "3"]),
    (lambda: quelvandor.find(same_as="1997-02-01"), ["find", "--same-as", "1997-02-01"]),
    (lambda: quelvandor.find(same_as="1997-02-31"), ["find", "--same-as", "1997-02-31"]),
    (lambda: quelvandor.find(number=1, count=0), ["find", "--number", "1", "--count", "0"]),
    (lambda: quelvandor.find(number=1, count=58441), ["find", "--number", "1", "--count", "58441"]),
    (lambda: quelvandor.find(number=1, from_="2024-1-1"), ["find", "--number", "1", "--from",
                                                          "2024-1-1"]),
    (lambda: quelvandor.compare("2024-06-15", rule="duran"),
     ["compare", "2024-06-15", "--rule", "duran"]),
    (lambda: quelvandor.compare("2024-06-15", rule="03-01"),
     ["compare", "2024-06-15", "--rule", "03-01"]),
    (lambda: quelvandor.compare("2024-00-15"), ["compare", "2024-00-15"]),
    (lambda: quelvandor.hours(), ["hours"]),
    (lambda: quelvandor.hours(sunrise="06:00"), ["hours", "--sunrise", "06:00"]),
    (lambda: quelvandor.hours("12:00", "19:00"), ["hours", "--sunrise", "12:00", "--sunset",
                                                  "19:00"]),
    (lambda: quelvandor.hours("06:00", "11:00"), ["hours", "--sunrise", "06:00", "--sunset",
                                                  "11:00"]),
    (lambda: quelvandor.hours("06:00", "18:00", "6h"),
     ["hours", "--sunrise", "06:00", "--sunset", "18:00", "--next-sunrise", "6h"]),
    (lambda: quelvandor.hours("06:00", "18:00", tz="UTC"),
     ["hours", "--sunrise", "06:00", "--sunset", "18:00", "--tz", "UTC"]),
    (lambda: quelvandor.hours("06:00", "18:00", at="19,-99"),
     ["hours", "--sunrise", "06:00", "--sunset", "18:00", "--at", "19,-99"]),
    (lambda: quelvandor.hours(at="91,0", date="2024-06-15"),
     ["hours", "--at", "91,0", "--date", "2024-06-15"]),
    (lambda: quelvandor.hours(at="19,-99", date="2024-06-15", tz="Mars/Olympus"),
     ["hours", "--at", "19,-99", "--date", "2024-06-15", "--tz", "Mars/Olympus"]),
    (lambda: quelvandor.hours(at="19,-99", date="2024-06-31", tz="UTC"),
     ["hours", "--at", "19,-99", "--date", "2024-06-31", "--tz", "UTC"]),
]


@pytest.mark.parametrize("call,typed", REFUSALS, ids=[" ".join(t) for _, t in REFUSALS])
def test_refusal_is_a_value_error_with_the_command_lines_message(cli, call, typed):
    status, message = cli.refusal(*typed)
    assert status == 2
    with pytest.raises(ValueError) as raised:
        call()
    assert str(raised.value) == message


@pytest.mark.parametrize("call", [
    lambda: quelvandor.day("2024-06-15", calendar="aztec"),
    lambda: quelvandor.days("2024-06-15", "2024-06-16", calendar="Julian"),
    lambda: quelvandor.find(number=1, calendar=""),
    lambda: quelvandor.compare("2024-06-15", calendar="mayan"),
])
def test_a_calendar_outside_the_three_is_refused(call):
    with pytest.raises(ValueError, match="auto, gregorian, julian"):
        call()


@pytest.mark.parametrize("call", [
    lambda: quelvandor.day(12345),
    lambda: quelvandor.day("2024-06-15", jd=2460477),
    lambda: quelvandor.day(jd=2460477.5),
    lambda: quelvandor.day(rd=True),
])
def test_a_date_of_the_wrong_type_is_a_type_error(call):
    with pytest.raises(TypeError):
        call()


def test_days_names_its_end_in_the_command_lines_refusal(cli):
    _, message = cli.refusal("ics", "--from", "2024-06-15", "--to", "2100-01-01")
    with pytest.raises(ValueError) as raised:
        quelvandor.days("2024-06-15", "2100-01-01")
    assert str(raised.value) == message.replace("--to", "end")
    _, message = cli.refusal("ics", "--from", "2024-6-15")
    with pytest.raises(ValueError) as raised:
        quelvandor.days("2024-6-15", "2024-06-16")
    assert str(raised.value) == message.replace("--from", "start")
